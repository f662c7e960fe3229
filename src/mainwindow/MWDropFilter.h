#pragma once
#include <QObject>

class TMW;

// Watches the main window's text fields (the function editor's viewport, the line edits of the
// numeric fields) and hands every drag that carries URLs to the window's own answer. A file
// manager's drag offers the paths as text too, which the fields would paste; here a document
// opens, other files are refused, and only text-only drags reach the field.
class MWDropFilter : public QObject {
  Q_OBJECT
public:
  explicit MWDropFilter(TMW& window);  // the window owns the filter

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TMW& window_;
};
