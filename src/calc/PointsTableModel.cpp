/*
 * Keeps the table of points compactly. Each row's printed line is stored as bytes in a chain of
 * mapped blocks, and a 32-bit entry per row holds the line's start offset in its block together
 * with a sign bit. appendRow stages rows without telling the views, flush announces all staged
 * rows in one insertion, and clear drops everything inside a model reset. Reading a row finds its
 * block by binary search and takes the bytes up to the next row's start. Cells show only the head
 * of each field; cellText gives the whole field.
 */
#include "calc/PointsTableModel.h"

#include "calc/PointsLine.h"
#include "platform/BoundedText.h"

#include <QColor>

#include <algorithm>
#include <cstring>

namespace {

// Block sizes double from 4096 bytes up to 1 MiB, then stay at 1 MiB unless a single line needs
// more.
constexpr std::uint32_t kFirstBlockBytes = 4 * 1024;
constexpr std::uint32_t kMaxBlockBytes = 1024 * 1024;
// A row's start must fit below the tag bit; a longer printed line is cut (the engine's own
// string limit is far below this).
constexpr std::size_t kMaxLineBytes = (std::size_t{1} << 30);

// A cell is one row high: it shows the first line of its text, up to a screenful of
// characters. The text itself stays whole (export, printing, cellText).
constexpr platform::DisplayLimits kCellLimits{1, 512};
// The bytes of a field read for its cell. Each character takes at most 4 bytes, so a field
// longer than this gives more than lineLength + 1 characters here and is always shown cut:
// a line too long, or a line end with text after it. Laying out a line of megabytes at every
// repaint froze the window.
constexpr std::size_t kCellBytes = 4 * (static_cast<std::size_t>(kCellLimits.lineLength) + 2);

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);

}  // namespace

PointsTableModel::PointsTableModel(QObject* parent) : QAbstractTableModel(parent) {
  headings_[0] = QStringLiteral("x");
  headings_[1] = QStringLiteral("f(x)");
}

PointsTableModel::~PointsTableModel() = default;

int PointsTableModel::rowCount(const QModelIndex& parent) const {
  // Only announced rows are counted, so the views never see rows that appendRow has staged but
  // flush has not yet announced.
  return parent.isValid() ? 0 : static_cast<int>(announcedRows_);
}

int PointsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant PointsTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() > 1) return {};
  switch (role) {
    case Qt::DisplayRole:
      return shownText(index.row(), index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
      if (index.column() == 0) return kBlack;
      // The x column is always black. f(x) is red for a row appended as negative, and blue
      // otherwise, which includes NaN.
      return isNegative(index.row()) ? kRed : kBlue;
    default:
      return {};
  }
}

QVariant PointsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < 2) {
    if (role == Qt::DisplayRole) return headings_[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }
  // Vertical headers and sections other than 0 and 1 fall back to the base class.
  return QAbstractTableModel::headerData(section, orientation, role);
}

void PointsTableModel::setHeadings(const QString& column0, const QString& column1) {
  headings_[0] = column0;
  headings_[1] = column1;
  emit headerDataChanged(Qt::Horizontal, 0, 1);
}

// "Name\tValue" gives "Name" and "Value", and "a\tb\tc" gives "a" and "b". A text with no tab
// fills column 0 and empties column 1.
void PointsTableModel::setHeading(const QString& tabSeparated) {
  const qsizetype tab = tabSeparated.indexOf(QLatin1Char('\t'));
  if (tab < 0) {
    setHeadings(tabSeparated, QString());
    return;
  }
  const qsizetype next = tabSeparated.indexOf(QLatin1Char('\t'), tab + 1);
  setHeadings(tabSeparated.left(tab),
              tabSeparated.mid(tab + 1, next < 0 ? -1 : next - tab - 1));
}

QString PointsTableModel::heading(int column) const {
  return column >= 0 && column < 2 ? headings_[column] : QString();
}

// Dropping the blocks and the chunks gives their mappings back, and shrink_to_fit frees the
// vectors' own storage. Doing this between the reset calls makes the views drop every index they
// hold.
void PointsTableModel::clear() {
  beginResetModel();
  blocks_.clear();
  blocks_.shrink_to_fit();
  chunks_.clear();
  chunks_.shrink_to_fit();
  totalRows_ = 0;
  announcedRows_ = 0;
  endResetModel();
}

// A new block starts at the next row to be appended, so the blocks' firstRow values stay
// ascending, which blockOf's binary search relies on. Taking the larger of the size and atLeast
// lets one line always fit.
void PointsTableModel::newBlock(std::size_t atLeast) {
  std::size_t size = blocks_.empty() ? kFirstBlockBytes
                                     : std::min<std::size_t>(blocks_.back().capacity * 2u,
                                                             kMaxBlockBytes);
  size = std::max(size, atLeast);
  Block b;
  b.bytes = MappedBlock(size);
  b.capacity = static_cast<std::uint32_t>(b.bytes.size());
  b.firstRow = totalRows_;
  blocks_.push_back(std::move(b));
}

// A line that does not fit the space left opens a new block, so a line never spans two blocks. An
// entry chunk is created when the row count reaches a chunk boundary.
void PointsTableModel::appendRow(std::string_view line, bool negative) {
  if (line.size() > kMaxLineBytes) line = line.substr(0, kMaxLineBytes);
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < line.size())
    newBlock(line.size());
  Block& b = blocks_.back();
  const std::size_t chunk = totalRows_ >> kChunkBits;
  if (chunk == chunks_.size())
    chunks_.emplace_back(kChunkRows * sizeof(std::uint32_t));
  // Only the start is stored; the line's end is the next row's start, or the block's used bytes
  // for a block's last row.
  chunkEntries(chunk)[totalRows_ & (kChunkRows - 1)] = b.used | (negative ? kNegativeBit : 0u);
  // The copy is skipped for an empty line, whose data pointer may be null.
  if (!line.empty()) std::memcpy(b.bytes.data() + b.used, line.data(), line.size());
  b.used += static_cast<std::uint32_t>(line.size());
  ++totalRows_;
}

// Nothing is staged when the counts match, and beginInsertRows needs a non-empty range. Example:
// 100 announced and 250 appended inserts rows 100 to 249 in one go.
void PointsTableModel::flush() {
  if (announcedRows_ == totalRows_) return;
  beginInsertRows(QModelIndex(), static_cast<int>(announcedRows_),
                  static_cast<int>(totalRows_ - 1));
  announcedRows_ = totalRows_;
  endInsertRows();
}

// upper_bound finds the first block starting after the row, and the block before it holds the row.
// With blocks starting at rows 0, 120 and 300, row 150 gives 2 - 1 = block 1. The row must be
// valid.
std::size_t PointsTableModel::blockOf(std::size_t row) const {
  const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                   [](std::size_t r, const Block& b) { return r < b.firstRow; });
  return static_cast<std::size_t>(it - blocks_.begin()) - 1;
}

// A row out of range gives an empty view.
std::string_view PointsTableModel::lineText(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= totalRows_) return {};
  const std::size_t r = static_cast<std::size_t>(row);
  const std::size_t bi = blockOf(r);
  const Block& b = blocks_[bi];
  const std::uint32_t start = entry(r) & ~kNegativeBit;
  const bool lastInBlock = bi + 1 < blocks_.size() ? r + 1 == blocks_[bi + 1].firstRow
                                                   : r + 1 == totalRows_;
  // Entry bits other than the sign bit are the offset, so the sign bit is masked off both ends.
  const std::uint32_t end = lastInBlock ? b.used : (entry(r + 1) & ~kNegativeBit);
  return {b.bytes.data() + start, end - start};
}

// Decodes the whole field from UTF-8, however long it is; any column other than 0 or 1 gives an
// empty text.
QString PointsTableModel::cellText(int row, int column) const {
  const calc::PointFields f = calc::SplitPointLine(lineText(row));
  const std::string_view s = column == 0 ? f.x : column == 1 ? f.fx : std::string_view();
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString PointsTableModel::shownText(int row, int column) const {
  const std::string_view line = lineText(row);
  // The fields' ends are looked for in the bytes shown only; f(x) starts after the first ";".
  std::string_view head;
  if (column == 0) {
    head = calc::SplitPointLine(line.substr(0, kCellBytes)).x;
  } else if (column == 1) {
    // The first ";" is searched for in the whole line, since x may be longer than the bytes shown;
    // only the f(x) part is bounded.
    const std::size_t first = line.find(';');
    if (first != std::string_view::npos) {
      const std::string_view rest = line.substr(first + 1, kCellBytes);
      head = rest.substr(0, rest.find(';'));
    }
  }
  // kCellLimits then keeps one line, cut to its character limit.
  return platform::boundedText(
      QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size())), kCellLimits);
}

bool PointsTableModel::isNegative(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= totalRows_) return false;
  return (entry(static_cast<std::size_t>(row)) & kNegativeBit) != 0;
}

// Only the f(x) column carries a tag: "-" for a row appended as negative, "+" for every other row.
QString PointsTableModel::cellTag(int row, int column) const {
  if (column != 1 || row < 0 || static_cast<std::size_t>(row) >= totalRows_) return {};
  return isNegative(row) ? QStringLiteral("-") : QStringLiteral("+");
}

// Counts the vectors' reserved capacity, every chunk's full entry array and each block's
// page-rounded capacity, not just the bytes in use.
std::size_t PointsTableModel::bytesHeld() const {
  std::size_t bytes = blocks_.capacity() * sizeof(Block) +
                      chunks_.capacity() * sizeof(chunks_[0]) +
                      chunks_.size() * kChunkRows * sizeof(std::uint32_t);
  for (const Block& b : blocks_) bytes += b.capacity;
  return bytes;
}
