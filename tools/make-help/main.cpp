// Turns one help text (HTML) into the PDF document that the Help command opens.
//   make-help <text.html> <document.pdf>
// Runs without a display (QT_QPA_PLATFORM=offscreen). The PDF is written through QSaveFile, so
// a failed run leaves no half document for the build to install.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

int fail(const char* what, const QString& path) {
  std::fprintf(stderr, "make-help: %s %s\n", what, qPrintable(path));
  return 1;
}

// The <title> of the text names the document in the PDF's properties.
QString titleOf(const QString& html) {
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  const auto match = title.match(html);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: make-help <text.html> <document.pdf>\n");
    return 2;
  }
  const QString source = args[1], target = args[2];

  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return fail("cannot read", source);
  const QString html = QString::fromUtf8(in.readAll());
  if (html.trimmed().isEmpty()) return fail("empty text", source);

  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return fail("cannot write", target);
  {
    QPdfWriter writer(&out);
    writer.setTitle(titleOf(html));
    writer.setCreator(QStringLiteral("Ordinata"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; color: #1d3f72; }"
        "h2 { font-size: 14pt; color: #1d3f72; margin-top: 14px; }"
        "h3 { font-size: 11pt; margin-top: 8px; }"
        "code, pre { font-family: 'DejaVu Sans Mono'; }"
        "td, th { padding: 3px; }"));
    doc.setHtml(html);
    // QTextDocument::print lays the text out on the writer's pages and numbers them.
    doc.print(&writer);
  }
  if (!out.commit()) return fail("cannot write", target);
  return 0;
}
