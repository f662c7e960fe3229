#pragma once
// How much memory a run may add to the process: texts are not counted one by one, so the run
// looks at the process's resident size now and then and stops before it takes the machine's
// memory (a document from anywhere may hold a function that builds texts without end).

#include <cstddef>

namespace script {

// Resident size of the process in bytes; 0 where it cannot be read.
std::size_t residentBytes();

// Default growth a run may cause: half the physical memory, between 1 GiB and 8 GiB.
std::size_t defaultRunMemoryBudget();

}  // namespace script
