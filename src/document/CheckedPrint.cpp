/*
 * Paints a print job and finishes it, cancelling the job on any failure and turning its system
 * error into a file error code.
 */
#include "document/CheckedPrint.h"

#include "document/FileErrorCode.h"

int PrintJobChecked(platform::PrintJob& job, const PagePainter& paint) {
  const auto failed = [&job] {
    job.cancel();
    const int code = ErrnoFileErrorCode(job.systemError());
    // A system error of 0 still reports InputOutput, so a failure never returns 0.
    return code != FileError::None ? code : FileError::InputOutput;
  };
  QPagedPaintDevice* device = job.device();
  if (!device || !paint(*device)) return failed();
  if (!job.finish()) return failed();
  return FileError::None;
}
