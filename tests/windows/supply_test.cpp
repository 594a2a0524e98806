#include "state/game_state.h"
#include "windows/supply_rules.h"
#include "windows/supply_window.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    Gather adds; // food, nature, light metal, heavy metal, earths
};

// Each test on the name is made once; every test that applies adds.
const NameCase kNames[] = {
    {"setup.bat", {1, 1, 1, 1, 0}},   // letters; "bat"
    {"SETUP.BAT", {1, 1, 0, 0, 0}},   // letters; extensions count only in lower case
    {"写真01.jpg", {1, 2, 1, 1, 1}},  // two-byte, digits, letters, "jpg"
    {"exe_tool", {1, 2, 1, 1, 1}},    // no ".": the first three characters are the extension; "_"
    {"photo.jpeg", {1, 1, 0, 0, 0}},  // extension "jpe"
    {"a.tx", {1, 1, 0, 0, 0}},        // an extension cut short by the end of the name
    {"readme.txt.gz", {1, 1, 0, 0, 1}}, // the first "." decides
    {"1999", {1, 0, 0, 0, 1}},
    {"!!!", {1, 1, 0, 0, 1}},
    {"ｱｲｳ", {1, 0, 0, 0, 0}},       // half-width kana take one byte
    {"ＡＢ１", {1, 0, 1, 1, 0}},     // full-width letters and digits take two bytes and count as neither
    {"한글", {1, 0, 0, 0, 0}},       // no place in the code page: no two-byte character either
    {".", {1, 0, 0, 0, 0}},
    {"x.com", {1, 1, 1, 1, 0}},
    {"help.hlp", {1, 1, 0, 0, 1}},
};

TEST(SupplyRules, WhatAFileNameAdds)
{
    for (const NameCase& c : kNames)
        EXPECT_EQ(GatherFromName(QString::fromUtf8(c.name)), c.adds) << c.name;
}

TEST(SupplyRules, NameIsThePartAfterTheLastSlash)
{
    EXPECT_EQ(DroppedFileName(QStringLiteral("/home/u/写真01.jpg")), QStringLiteral("写真01.jpg"));
    EXPECT_EQ(DroppedFileName(QStringLiteral("plain")), QStringLiteral("plain"));
}

QStringList files(int n, const QString& name = QStringLiteral("x"))
{
    QStringList paths;
    for (int i = 0; i < n; ++i)
        paths << QStringLiteral("/tmp/") + name;
    return paths;
}

TEST(SupplyRules, OnlyTheFirst999FilesOfADropCount)
{
    EXPECT_EQ(GatherFromDrop(files(1500)), (Gather{999, 999, 0, 0, 0}));
    EXPECT_EQ(GatherFromDrop(files(3)), (Gather{3, 3, 0, 0, 0}));
}

TEST(SupplyRules, CountsAreCutSoTheStockEndsAt99AfterEveryDrop)
{
    GameState g;
    g.Food_cnt = 98;
    g.Sozai_cnt[1] = 90;
    SupplyGathering gathering;
    AddDrop(gathering, g, files(5, QStringLiteral("a")));
    EXPECT_EQ(gathering.count[0], 1);
    EXPECT_TRUE(gathering.capped[0]);
    EXPECT_EQ(gathering.count[1], 5);
    EXPECT_FALSE(gathering.capped[1]);
    AddDrop(gathering, g, files(5, QStringLiteral("a")));
    EXPECT_EQ(gathering.count[1], 9);
    EXPECT_TRUE(gathering.capped[1]);
    StoreGathering(g, gathering);
    EXPECT_EQ(g.Food_cnt, 99);
    EXPECT_EQ(g.Sozai_cnt[1], 99);
    EXPECT_EQ(g.Diary_val[3], 10);
}

// A drag that enters the window and is let go at `at`, as Qt delivers it.
void dragAndDrop(QWidget& target, const QMimeData& data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

// Files dropped from the file manager.
void drop(QWidget& target, const QList<QUrl>& urls, QPoint at = {150, 60})
{
    QMimeData data;
    data.setUrls(urls);
    dragAndDrop(target, data, at);
}

TEST(SupplyWindow, DroppedFilesReachTheStockWhenClosed)
{
    GameState g;
    g.Food_cnt = 98;
    Form3 form(g, nullptr);
    EXPECT_EQ(form.lbl_Cnt[0]->text(), QStringLiteral("00"));
    drop(form, {QUrl::fromLocalFile(QStringLiteral("/home/u/setup.bat")),
                QUrl::fromLocalFile(QStringLiteral("/home/u/写真01.jpg"))});
    EXPECT_EQ(form.lbl_Cnt[0]->text(), QStringLiteral("01"));
    EXPECT_TRUE(form.lbl_Cnt[0]->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(form.lbl_Cnt[1]->text(), QStringLiteral("03"));
    EXPECT_FALSE(form.lbl_Cnt[1]->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(g.Food_cnt, 98); // nothing reaches the stock before CLOSE

    form.btn_Close->click();
    EXPECT_EQ(g.Food_cnt, 99);
    EXPECT_EQ(g.Sozai_cnt[1], 13);
    EXPECT_EQ(g.Sozai_cnt[2], 12);
    EXPECT_EQ(g.Sozai_cnt[3], 12);
    EXPECT_EQ(g.Sozai_cnt[4], 11);
    EXPECT_EQ(g.Diary_val[3], 1 + 3 + 2 + 2 + 1);
}

TEST(SupplyWindow, DropsWithoutFilesAndDropsOnCloseAreIgnored)
{
    GameState g;
    Form3 form(g, nullptr);
    drop(form, {QUrl(QStringLiteral("https://example.org/page.htm"))});
    drop(form, {QUrl::fromLocalFile(QStringLiteral("/tmp/a"))}, form.btn_Close->geometry().center());
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    dragAndDrop(form, text, {150, 60});
    EXPECT_EQ(form.gathering().count, Gather{});

    const GameState before = g;
    form.reject(); // Escape closes through CLOSE
    EXPECT_EQ(g.Food_cnt, before.Food_cnt);
    EXPECT_EQ(g.Diary_val[3], 0);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
