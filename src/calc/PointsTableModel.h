#pragma once
#include "calc/MappedBlock.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The table of points: x in column 0 and f(x) in column 1, exactly as the script printed them,
// centred; f(x) red when negative, blue otherwise; x black. No sorting.
//
// Rows are kept compactly for millions of points: each printed line's bytes in large text
// blocks, one 32-bit start per row (its top bit is the "negative" tag). Texts become QString
// only when a cell is asked for, i.e. for the rows on screen. Blocks and index chunks are
// mapped from the system and unmapped whole by clear(), so a cleared table holds nothing.
//
// Rows arrive during a run: appendRow() stages a row without telling the views; flush()
// announces all staged rows at once (one beginInsertRows per batch). rowCount() counts the
// announced rows only. clear() empties the table with a model reset.
class PointsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit PointsTableModel(QObject* parent = nullptr);
  ~PointsTableModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // Column headings; the heading text "x" TAB title gives one heading per TAB-separated part.
  void setHeadings(const QString& column0, const QString& column1);
  void setHeading(const QString& tabSeparated);
  QString heading(int column) const;

  // Empties the table (staged rows too) with a reset and gives the memory back.
  void clear();
  // Stages one printed point line; `negative` is the cell tag of column 1 (f(x) < 0).
  // No allocation except when a text block or index chunk fills up.
  void appendRow(std::string_view line, bool negative);
  // Announces the staged rows to the views.
  void flush();
  int stagedRowCount() const { return static_cast<int>(totalRows_ - announcedRows_); }

  // Reading rows (export, printing, tests); row < rowCount() + stagedRowCount().
  std::string_view lineText(int row) const;
  QString cellText(int row, int column) const;
  // What the cell shows (DisplayRole): its text's first line, cut at a screenful of characters
  // with "…", read from the start of the line only.
  QString shownText(int row, int column) const;
  bool isNegative(int row) const;
  // The cell tag of column 1: "-" for a negative f(x), "+" otherwise; empty for column 0.
  QString cellTag(int row, int column) const;

  // Bytes of heap memory the rows occupy (blocks, index chunks and their tables).
  std::size_t bytesHeld() const;

private:
  struct Block {
    MappedBlock bytes;
    std::uint32_t capacity = 0;
    std::uint32_t used = 0;
    std::size_t firstRow = 0;
  };
  static constexpr int kChunkBits = 14;
  static constexpr std::size_t kChunkRows = std::size_t{1} << kChunkBits;
  static constexpr std::uint32_t kNegativeBit = 0x80000000u;

  std::uint32_t entry(std::size_t row) const {
    return chunkEntries(row >> kChunkBits)[row & (kChunkRows - 1)];
  }
  std::uint32_t* chunkEntries(std::size_t chunk) const {
    return reinterpret_cast<std::uint32_t*>(chunks_[chunk].data());
  }
  std::size_t blockOf(std::size_t row) const;
  void newBlock(std::size_t atLeast);

  std::vector<Block> blocks_;
  std::vector<MappedBlock> chunks_;
  std::size_t totalRows_ = 0;
  std::size_t announcedRows_ = 0;
  QString headings_[2];
};
