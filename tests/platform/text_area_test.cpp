#include "platform/TextArea.h"

#include "support/DragDrop.h"
#include "support/PasteRoads.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One kind of text area the program makes, made fresh and shown, holding "sin(x)".
struct Kind {
  const char* name;
  std::function<std::unique_ptr<QAbstractScrollArea>()> make;
  std::function<void(QAbstractScrollArea&)> paste;  // the area's own paste command
};

template <class Area>
Kind kindOf(const char* name) {
  return {name,
          [] {
            auto area = std::make_unique<Area>();
            area->setPlainText(QStringLiteral("sin(x)"));
            area->resize(300, 80);
            area->show();
            return std::unique_ptr<QAbstractScrollArea>(std::move(area));
          },
          [](QAbstractScrollArea& a) { static_cast<Area&>(a).paste(); }};
}

const Kind kinds[] = {kindOf<platform::PlainTextArea>("plain text area"),
                      kindOf<platform::RichTextArea>("rich text area")};

}  // namespace

// X11 hands over data with no formats when nobody owns the clipboard; Qt 6.4's text areas
// crash on it. Each road with real text shows the road reaches the area.
TEST(TextArea, APasteOfNothingChangesNothingOnEveryRoad) {
  for (const Kind& kind : kinds) {
    for (const paste::RoadCase& road : paste::RoadsHere()) {
      SCOPED_TRACE(std::string(kind.name) + " by " + road.name);
      auto area = kind.make();
      const auto command = [&] { kind.paste(*area); };
      paste::PasteBy(road.road, *area, paste::Nothing(), command);
      EXPECT_EQ(paste::TextOf(*area), QStringLiteral("sin(x)"));
      paste::PasteBy(road.road, *area, paste::Text(QStringLiteral("*x")), command);
      EXPECT_EQ(paste::TextOf(*area), QStringLiteral("sin(x)*x"));
    }
  }
}

// A source told "moved" may delete the file the user dragged; a text drag stays the area's own.
TEST(TextArea, AFileDragIsAnsweredAsACopyNeverAMove) {
  const std::unique_ptr<QMimeData> file =
      dnd::FileDrag({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.oRd"))});
  const std::unique_ptr<QMimeData> text = dnd::TextDrag(QStringLiteral("+1"));
  const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  struct Case {
    const char* what;
    const QMimeData* data;
    dnd::Offer offer;
    Qt::DropAction answered;  // IgnoreAction: refused
  };
  const Case cases[] = {
      {"a file, any action", file.get(), {all, Qt::NoModifier}, Qt::CopyAction},
      {"a file, a move asked for", file.get(), {all, Qt::ShiftModifier}, Qt::CopyAction},
      {"a file, move or link", file.get(), {Qt::MoveAction | Qt::LinkAction, Qt::NoModifier},
       Qt::LinkAction},
      {"a file, move only", file.get(), {Qt::MoveAction, Qt::NoModifier}, Qt::IgnoreAction},
      {"text, a move asked for", text.get(), {all, Qt::ShiftModifier}, Qt::MoveAction},
  };
  for (const Kind& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
      auto area = kind.make();
      const dnd::Outcome out = dnd::DragOnto(area->viewport(), *c.data, c.offer);
      const bool taken = c.answered != Qt::IgnoreAction;
      EXPECT_EQ(out.entered, taken);
      EXPECT_EQ(out.dropped, taken);
      if (taken) {
        EXPECT_EQ(out.action, c.answered);
        EXPECT_TRUE(paste::TextOf(*area).contains(c.data->text()));  // its text still drops in
      } else {
        EXPECT_EQ(paste::TextOf(*area), QStringLiteral("sin(x)"));
      }
    }
  }
}
