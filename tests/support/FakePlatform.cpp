/*
 * Fakes of the platform services: each records what it was asked in a public list and answers from
 * a queue the test fills, and an empty queue gives the cancel or refusal answer. installFresh
 * makes one fake of each kind, keeps raw pointers to them for the test, and hands ownership to
 * platform::install. SavingFiles wraps the real Qt saving file and fails at one chosen step with a
 * chosen errno. ReadingFiles refuses chosen paths and reads every other path for real.
 */
#include "FakePlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace fakes {

// Every box is stored with its kind, title, text, explanation and buttons; plain and note boxes
// have no title.
void MessageBoxes::plain(const QString& text) { shown.push_back({ShownBox::Plain, {}, text, {}, {}}); }

void MessageBoxes::caution(const QString& title, const QString& text) {
  shown.push_back({ShownBox::Caution, title, text, {}, {}});
}

void MessageBoxes::note(const QString& text) { shown.push_back({ShownBox::Note, {}, text, {}, {}}); }

bool MessageBoxes::offer(const QString& text, const QString& explanation,
                         const QString& actionButton, const QString& closeButton) {
  shown.push_back({ShownBox::Offer, {}, text, explanation, {actionButton, closeButton}});
  // With no queued answer the offer counts as declined.
  if (offerAnswers.empty()) return false;
  const bool answer = offerAnswers.front();
  offerAnswers.pop_front();
  return answer;
}

platform::SaveAnswer MessageBoxes::saveQuestion(const QString& message, const QString& explanation,
                                                const QString& saveButton,
                                                const QString& dontSaveButton,
                                                const QString& cancelButton) {
  shown.push_back({ShownBox::SaveQuestion, {}, message, explanation,
                   {saveButton, dontSaveButton, cancelButton}});
  // With no queued answer the question counts as Cancel.
  if (saveAnswers.empty()) return platform::SaveAnswer::Cancel;
  const auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

QStringList MessageBoxes::texts() const {
  QStringList out;
  for (const auto& box : shown) out << box.text;
  return out;
}

namespace {
// The next answer, or an empty one (cancelled) when the test gave no more.
template <class T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue) {
  std::optional<T> value;
  if (!queue.empty()) {
    // The swap moves the queued answer out, so a queued empty optional reaches the caller as a
    // cancel; with an empty queue the value stays empty.
    value.swap(queue.front());
    queue.pop_front();
  }
  return value;
}
}  // namespace

std::optional<QString> FileDialogs::openFile(const QString& title, const QString& typeName,
                                             const QString& extension) {
  // The first field is false for an open request, which has no prompt and no suggested name.
  requests.push_back({false, {}, title, {}, typeName, extension});
  return takeFront(answers);
}

std::optional<QString> FileDialogs::saveFile(const QString& prompt, const QString& title,
                                             const QString& suggestedName,
                                             const QString& typeName, const QString& extension) {
  requests.push_back({true, prompt, title, suggestedName, typeName, extension});
  return takeFront(answers);
}

std::optional<std::uint32_t> ColorPicker::pick(std::uint32_t initial, const QString&) {
  // Only the initial colour is recorded; the title argument is dropped.
  asked.push_back(initial);
  return takeFront(answers);
}

bool Printers::pageSetup(QPageLayout& layout) {
  setupShown.push_back(layout);
  const auto answer = takeFront(setupAnswers);
  // A cancelled setup leaves the layout as it was; an answer replaces it.
  if (!answer) return false;
  layout = *answer;
  return true;
}

std::unique_ptr<platform::PrintJob> Printers::print(QPageLayout& layout) {
  printShown.push_back(layout);
  const auto answer = takeFront(printAnswers);
  if (!answer) return nullptr;
  layout = *answer;
  // An accepted print writes a PDF at pdfPath with the answered layout.
  return platform::makePdfFilePrintJob(pdfPath, layout);
}

platform::FileBytes ReadingFiles::read(const QString& path, qsizetype maxBytes) {
  asked << path;
  // A refused path gives FileBytes with only systemError set and reads nothing; other paths go to
  // a fresh Qt reader with the same maxBytes.
  if (const auto it = refused.find(path); it != refused.end()) {
    platform::FileBytes out;
    out.systemError = it->second;
    return out;
  }
  return platform::makeQtReadingFiles()->read(path, maxBytes);
}

namespace {
// A program folder whose update framework names a loopback feed where nothing listens, so no
// test reaches the build's real feed; tests that check for real bring their own server.
QString fakeProgramFolder() {
  static QTemporaryDir dir;
  // The folder and its feed file are made once, on the first call, by this lambda; made only keeps
  // its result, which is true when the file opened and the feed line was written.
  static const bool made = [] {
    QDir(dir.path()).mkpath(QStringLiteral("Sparkle.framework"));
    QFile feed(QDir(dir.path()).filePath(QStringLiteral("Sparkle.framework/feed-url")));
    return feed.open(QIODevice::WriteOnly) && feed.write("https://127.0.0.1:9/appcast.xml\n") > 0;
  }();
  (void)made;
  return dir.path();
}

QString tempPreferencesFolder() {
  // One temporary folder for the whole test run; tests that need a clean one make their own.
  static QTemporaryDir dir;
  return dir.path();
}
}  // namespace

namespace {

// Takes every write and refuses it, as a full disk does.
class RefusingDevice final : public QIODevice {
public:
  explicit RefusingDevice(int systemError) : systemError_(systemError) {}

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override {
    // Each write sets errno to the chosen error and returns -1, so the writer sees that errno.
    errno = systemError_;
    return -1;
  }

private:
  int systemError_;
};

// Forwards each step to the real saving file unless that step is failAt. When Write is chosen,
// open, flush and commit still reach the real file but all writes go to the refusing device.
class FaultySavingFile final : public platform::SavingFile {
public:
  FaultySavingFile(std::unique_ptr<platform::SavingFile> real, SavingFiles::Step failAt,
                   int systemError)
      : real_(std::move(real)), failAt_(failAt), systemError_(systemError), refusing_(systemError) {}

  bool open() override {
    if (!step(SavingFiles::Step::Open, [this] { return real_->open(); })) return false;
    // The refusing device is opened for writing so that writes reach writeData and fail there.
    if (failAt_ == SavingFiles::Step::Write) refusing_.open(QIODevice::WriteOnly);
    return true;
  }
  QIODevice& device() override {
    // The cast gives both branches the common type QIODevice&.
    return failAt_ == SavingFiles::Step::Write ? static_cast<QIODevice&>(refusing_) : real_->device();
  }
  bool flush() override { return step(SavingFiles::Step::Flush, [this] { return real_->flush(); }); }
  bool commit() override {
    return step(SavingFiles::Step::Commit, [this] { return real_->commit(); });
  }
  void cancel() override { real_->cancel(); }
  int systemError() const override { return error_; }

private:
  template <class F>
  bool step(SavingFiles::Step which, F real) {
    // The failing step never calls the real file: with failAt = Flush, open succeeds for real,
    // then flush returns false with the chosen error and the real file is not flushed.
    if (failAt_ == which) {
      error_ = systemError_;
      return false;
    }
    if (real()) return true;
    // A real failure reports the real file's own error.
    error_ = real_->systemError();
    return false;
  }

  std::unique_ptr<platform::SavingFile> real_;
  SavingFiles::Step failAt_;
  int systemError_;
  int error_ = 0;
  RefusingDevice refusing_;
};

}  // namespace

std::unique_ptr<platform::SavingFile> SavingFiles::create(const QString& path) {
  // Every created path is recorded before the real file is made and wrapped.
  created << path;
  return std::make_unique<FaultySavingFile>(platform::makeQtSavingFiles()->create(path), failAt,
                                            systemError);
}

Installed installFresh() {
  Installed out;
  // Raw pointers are taken before the fakes are moved into platform::install.
  auto m = std::make_unique<MessageBoxes>();
  auto s = std::make_unique<Sound>();
  auto f = std::make_unique<FileDialogs>();
  auto c = std::make_unique<ColorPicker>();
  auto p = std::make_unique<Paths>();
  auto n = std::make_unique<Network>();
  auto l = std::make_unique<SystemLanguage>();
  auto o = std::make_unique<Opener>();
  auto g = std::make_unique<SystemLog>();
  auto r = std::make_unique<Screen>();
  auto w = std::make_unique<SavingFiles>();
  auto rd = std::make_unique<ReadingFiles>();
  auto pr = std::make_unique<Printers>();
  out.messages = m.get();
  out.sound = s.get();
  out.fileDialogs = f.get();
  out.colorPicker = c.get();
  out.paths = p.get();
  out.network = n.get();
  out.language = l.get();
  out.opener = o.get();
  out.log = g.get();
  out.screen = r.get();
  out.savingFiles = w.get();
  out.readingFiles = rd.get();
  out.printers = pr.get();
  // The executable folder is first the build's, so resources resolves inside it; only after that
  // is it replaced by the fake program folder.
  p->executable = QCoreApplication::applicationDirPath();
  p->resources = QDir(p->executable).filePath(QStringLiteral("resources"));
  p->preferences = tempPreferencesFolder();
  p->executable = fakeProgramFolder();  // resources stay the build's
  platform::install(std::move(m));
  platform::install(std::move(s));
  platform::install(std::move(f));
  platform::install(std::move(c));
  platform::install(std::move(p));
  platform::install(std::move(n));
  platform::install(std::move(l));
  platform::install(std::move(o));
  platform::install(std::move(g));
  platform::install(std::move(r));
  platform::install(std::move(w));
  platform::install(std::move(rd));
  platform::install(std::move(pr));
  return out;
}

}  // namespace fakes
