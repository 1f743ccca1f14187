/*
 * Tests the province picker that the ad form opens: its rows come from an "ostan" table in a
 * database copy in the documents folder, the first entry is left out, and the chosen name goes
 * back to the form's label and state. Each test writes its own table through provinces(), or
 * copies the bundled database into place. SetUp registers the post screens, stores the site
 * settings and serves them on "tarvex_setting", then removes any earlier copy so no test reads
 * another's data.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "AppFixture.h"
#include "Input.h"
#include "LogCapture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "platform/Files.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD.h"
#include "post/VCSelectStateNew.h"

namespace {

// The copy the picker reads; removing it in SetUp also lets copyResourceIfMissing put the bundled
// file in its place.
QString documentsCopy() { return Files::documentsFolder() + QStringLiteral("/state.sqlite"); }

class SelectStateTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerPostScreens(Storyboard::main());
    sitedocs::storeSettings(sitedocs::settings());
    site.reply("tarvex_setting", sitedocs::settings().dump());
    QFile::remove(documentsCopy());
  }
  void TearDown() override {
    QFile::remove(documentsCopy());
    AppFixture::TearDown();
  }

  // Writes the names in order with ids 10, 20, 30 and so on, e.g. the five of kFive get ids 10 to
  // 50; an empty list leaves an empty table.
  static void provinces(const QStringList& names) {
    QFile::remove(documentsCopy());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(documentsCopy()).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE ostan (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO ostan (id, name) VALUES (?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < names.size(); ++i) {
      const QByteArray name = names[i].toUtf8();
      sqlite3_bind_int(insert, 1, (i + 1) * 10);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, since the name array is gone after each pass
      // of the loop.
      sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      // Reset so the same prepared statement can be stepped again for the next row.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }

  void openForm() {
    // The cast gives null if the identifier makes another kind of screen.
    form = dynamic_cast<VCNew_EditAD*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD"));
    nav = showInNavigation(form);
  }
  // The province row of the form opens the picker.
  VCSelectStateNew* openPicker() {
    form->btn_state->click();
    auto* picker = qobject_cast<VCSelectStateNew*>(nav->topViewController());
    EXPECT_NE(picker, nullptr);
    return picker;
  }
  QString rowText(VCSelectStateNew* picker, int row) {
    // A row that shows no label gives an empty text.
    auto* label = qobject_cast<QLabel*>(picker->picker->viewForRow(row));
    return label ? label->text() : QString();
  }
  bool backOnForm() {
    // Polls until the form is on top again; false when the wait runs out.
    return waitUntil([&] { return nav->topViewController() == form; });
  }

  VCNew_EditAD* form = nullptr;
  NavigationController* nav = nullptr;
};

// A heading first and then four names; the picker is expected to show only the four.
const QStringList kFive{"سرتیتر", "الف", "ب", "پ", "ت"};

TEST_F(SelectStateTest, RowsStartAfterTheFirstEntry) {
  provinces(kFive);
  openForm();
  VCSelectStateNew* picker = openPicker();
  ASSERT_EQ(picker->picker->numberOfRows(), 4);
  // Row r shows entry r + 1, e.g. row 0 shows the second entry.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(rowText(picker, row), kFive[row + 1]);
}

TEST_F(SelectStateTest, SelectHandsTheChosenProvinceBackAndEachOpeningStartsAtTheFirstRow) {
  provinces(kFive);
  openForm();
  // Two rounds show that each opening starts at row 0 again, whatever was picked the time before.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    VCSelectStateNew* picker = openPicker();
    EXPECT_EQ(picker->picker->selectedRow(), 0);
    picker->btnSelect->click();
    ASSERT_TRUE(backOnForm());
    EXPECT_EQ(form->lbl_state->text(), "الف");
    EXPECT_EQ(form->str_state(), "الف");

    picker = openPicker();
    EXPECT_EQ(picker->picker->selectedRow(), 0);
    LogCapture log;
    // Two notches down move the selection from row 0 to row 2, logging each row it passes.
    wheelNotches(picker->picker->viewport(), -2);
    EXPECT_EQ(picker->picker->selectedRow(), 2);
    EXPECT_EQ(log.lines("tarvex.post"), QStringList({"1", "2"}));
    picker->btnSelect->click();
    ASSERT_TRUE(backOnForm());
    // Row 2 is the fourth entry, since the heading takes no row.
    EXPECT_EQ(form->lbl_state->text(), "پ");
  }
}

TEST_F(SelectStateTest, FewerThanTwoEntriesOfferNothingToSelect) {
  // An empty table and a table with only the heading both leave no row to pick.
  for (const QStringList& names : {QStringList{}, QStringList{"سرتیتر"}}) {
    SCOPED_TRACE(names.size());
    provinces(names);
    openForm();
    form->setStr_state("گیلان");
    VCSelectStateNew* picker = openPicker();
    EXPECT_EQ(picker->picker->numberOfRows(), 0);
    EXPECT_FALSE(picker->btnSelect->isEnabled());
    // Called directly, past the disabled button: the picker still stays on top and the earlier
    // state is kept.
    picker->clickSelect();
    EXPECT_EQ(nav->topViewController(), picker);
    EXPECT_EQ(form->str_state(), "گیلان");
  }
}

TEST_F(SelectStateTest, AFormThatWentAwayGetsNothing) {
  provinces(kFive);
  auto* picker = new VCSelectStateNew();
  // The form goes away and a new one takes its place in memory: only a guarded reference tells them apart.
  void* place = ::operator new(sizeof(VCNew_EditAD));
  auto* gone = new (place) VCNew_EditAD();
  picker->setForm(gone);
  gone->~VCNew_EditAD();
  form = new (place) VCNew_EditAD();
  nav = showInNavigation(form);
  nav->pushViewController(picker, false);
  picker->btnSelect->click();
  ASSERT_TRUE(backOnForm());
  // The picker returns to the form but writes nothing into it, since the form it was given is
  // gone.
  EXPECT_EQ(form->str_state(), "");
  EXPECT_EQ(form->lbl_state->text(), "");
}

TEST_F(SelectStateTest, EveryBundledProvinceCanBeChosen) {
  ASSERT_TRUE(Files::copyResourceIfMissing(QStringLiteral("state.sqlite")));
  openForm();
  VCSelectStateNew* picker = openPicker();
  const int rows = picker->picker->numberOfRows();
  // The bundled table gives 31 rows once its heading is left out.
  ASSERT_EQ(rows, 31);
  QStringList chosen;
  for (int row = 0; row < rows; ++row) {
    if (row > 0) picker = openPicker();
    // Each opening starts at row 0, so row r is reached with r notches down.
    wheelNotches(picker->picker->viewport(), -row);
    ASSERT_EQ(picker->picker->selectedRow(), row);
    picker->btnSelect->click();
    ASSERT_TRUE(backOnForm());
    chosen.append(form->str_state());
  }
  EXPECT_EQ(chosen.first(), "آذربایجان شرقی");
  EXPECT_EQ(chosen.last(), "یزد");
  // The heading is never among the chosen names, and all 31 differ.
  EXPECT_FALSE(chosen.contains("انتخاب استان"));
  EXPECT_EQ(QSet<QString>(chosen.begin(), chosen.end()).size(), 31);
}

}  // namespace
