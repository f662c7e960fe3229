#pragma once
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <memory>
#include <optional>

namespace platform {

// The default printer and its dialogs. Page layouts are measured at 72 dots per inch.
class Printers {
public:
  virtual ~Printers() = default;
  // The default printer's default paper in portrait, with the margins it can print in;
  // nothing when no printer answers.
  virtual std::optional<QPageLayout> defaultPage() = 0;
  // The page-setup dialog on `layout`: OK writes the choice into it and gives true.
  virtual bool pageSetup(QPageLayout& layout) = 0;
  // The print dialog on `layout`: OK writes the paper chosen into it and gives the device that
  // prints on that paper at 72 dots per inch (the job goes out when it is destroyed);
  // nullptr when cancelled.
  virtual std::unique_ptr<QPagedPaintDevice> print(QPageLayout& layout) = 0;
};

}  // namespace platform
