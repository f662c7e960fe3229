/*
 * Implements the file dialogs and the colour picker on Qt's standard dialogs, parented to the
 * active window. Each returns an empty optional when the user cancels.
 */
#include "Platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace platform {
namespace {

// For the type name CSV file and the extension .csv, the filter is CSV file (*.csv).
QString filterFor(const QString& typeName, const QString& extension) {
  return QStringLiteral("%1 (*%2)").arg(typeName, extension);
}

class QtFileDialogs final : public FileDialogs {
public:
  std::optional<QString> openFile(const QString& title, const QString& typeName,
                                  const QString& extension) override {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), title,
                                                      QString(), filterFor(typeName, extension));
    // The static dialog returns an empty path on cancel.
    if (path.isEmpty()) return std::nullopt;
    return path;
  }
  std::optional<QString> saveFile(const QString& prompt, const QString& title,
                                  const QString& suggestedName, const QString& typeName,
                                  const QString& extension) override {
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The prompt asks for the place and name: it labels the name field, the button stays "Save".
    dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.setNameFilter(filterFor(typeName, extension));
    // Qt wants the suffix without its dot: .csv becomes csv, which is appended to a name typed
    // without one.
    dialog.setDefaultSuffix(extension.startsWith('.') ? extension.mid(1) : extension);
    dialog.selectFile(suggestedName);
    // An accepted dialog with no file selected counts as cancelled too.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
  }
};

class QtColorPicker final : public ColorPicker {
public:
  std::optional<std::uint32_t> pick(std::uint32_t initial, const QString& prompt) override {
    const QColor chosen =
        QColorDialog::getColor(QColor::fromRgb(initial), QApplication::activeWindow(), prompt);
    if (!chosen.isValid()) return std::nullopt;
    // rgb() carries an alpha byte on top; the mask leaves 0xRRGGBB, so opaque red comes back as
    // 0xFF0000.
    return chosen.rgb() & 0xFFFFFFu;
  }
};

}  // namespace

std::unique_ptr<FileDialogs> makeQtFileDialogs() { return std::make_unique<QtFileDialogs>(); }
std::unique_ptr<ColorPicker> makeQtColorPicker() { return std::make_unique<QtColorPicker>(); }

}  // namespace platform
