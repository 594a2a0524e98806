/*
 * Scans the game's own source for picture and sound names and checks that each one exists in the
 * generated asset catalog. Only name literals on lines that call a loader are taken, lowercased
 * and without duplicates. A name with numbered placeholders counts as found when some catalog name
 * fits its shape.
 */
#include "catalog.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The picture and sound names the game's code asks for: every name literal
// on a line that loads a sprite, a picture or plays a sound.
QStringList namesUsedInTheCode()
{
    static const QRegularExpression loading(
        QStringLiteral(R"(LoadSprite|LoadCloseupSprite|PlaySoundWait|PlaySoundAsync|picture::load|\bload\()"));
    // Only QStringLiteral names made of letters, digits, underscores and percent signs are caught;
    // a name with other characters, or one built another way, goes unchecked.
    static const QRegularExpression literal(QStringLiteral(R"lit(QStringLiteral\("([A-Za-z0-9_%]+)"\))lit"));
    QStringList names;
    QDirIterator files(QStringLiteral(ATELIER_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (!loading.match(line).hasMatch())
                continue;
            for (auto m = literal.globalMatch(line); m.hasNext();)
                names << m.next().captured(1).toLower();
        }
    }
    names.removeDuplicates();
    return names;
}

// A name built with numbers ("sporun%1_%2") must match at least one asset.
bool generated(const QString& name)
{
    if (!name.contains(u'%'))
        return porun::assets::findAsset(name.toStdString()) != nullptr;
    QStringList pieces;
    for (const QString& piece : name.split(QRegularExpression(QStringLiteral(R"(%\d)"))))
        pieces << QRegularExpression::escape(piece);
    // Each %N becomes a run of digits or lowercase letters: "sporun%1_%2" splits into "sporun",
    // "_" and an empty piece, giving sporun[0-9a-z]+_[0-9a-z]+, anchored so that the whole asset
    // name must fit.
    const QString pattern = pieces.join(QStringLiteral("[0-9a-z]+"));
    const QRegularExpression shape(QRegularExpression::anchoredPattern(pattern));
    for (const auto& asset : porun::assets::catalog())
        if (shape.match(QString::fromStdString(asset.name)).hasMatch())
            return true;
    return false;
}

TEST(UsedAssets, EveryPictureAndSoundTheCodeNamesIsGenerated)
{
    const QStringList names = namesUsedInTheCode();
    // Without this check, a wrong source folder would find no names and the loop below would pass
    // on an empty list.
    ASSERT_TRUE(names.contains(QStringLiteral("back"))) << "the scan finds the room picture";
    QStringList missing;
    for (const QString& name : names)
        if (!generated(name))
            missing << name;
    EXPECT_TRUE(missing.isEmpty()) << "not in the data folder: " << missing.join(u' ').toStdString();
}

} // namespace
