#include "update/UpdaterTexts.h"

#include <gtest/gtest.h>

TEST(UpdaterTexts, EveryTextHasExactlyOneRow) {
  // A text added to UpdaterTexts without its row would stay empty in every language.
  const auto rows = UpdaterTextRows();
  EXPECT_EQ(rows.size() * sizeof(QString), sizeof(UpdaterTexts));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_NE(rows[i].text, rows[j].text) << "rows " << i << " and " << j;
}
