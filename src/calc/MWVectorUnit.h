#pragma once

// Window-system and painting code can return with the upper halves of the AVX registers in use.
// Until something clears them, every SSE instruction of the script engine pays a transition
// penalty (the default plot ran three times slower after a window had been shown). The run
// clears them when it starts and each time it comes back from the event loop.
void ClearVectorUpperState();
