#pragma once

#include <QPoint>
#include <QString>

// The moments of a run that a developer tool (the life simulator) or the
// game's desktop companion (tray, notices, conversation log) follows; every
// call is optional.
class AtelierWatcher {
public:
    virtual ~AtelierWatcher() = default;
    // The handler of `act` is about to run its first step.
    virtual void activityStarted(int act) = 0;
    // The handler of `act` handed Porun on to something else.
    virtual void activityEnded(int act) = 0;
    virtual void walkStarted(QPoint from, QPoint to) = 0;
    // One grid step from `from` in `direction` (a direction bit of the walk).
    virtual void stepped(QPoint from, int direction) = 0;
    virtual void wentOut(int minutes) = 0;
    virtual void cameHome() = 0;
    virtual void saved(int keepActivity) = 0;
    // A cycle at the work table made recipe `recipe` (0 to 10 a compound,
    // 11 to 19 an item, 20 the seasonal item); the stock is already changed.
    virtual void crafted(int /*recipe*/) {}
    // A meal of dish `dish` began; its food is already taken.
    virtual void mealServed(int /*dish*/) {}
    // Book `slot` of genre `genre` has just been read to its end.
    virtual void bookFinished(int /*slot*/, int /*genre*/) {}
    // Porun says `text` (the user's name filled in) with these faces.
    virtual void said(const QString& /*text*/, int /*eyeFace*/, int /*mouthFace*/) {}
    // A diary entry was appended to the diary file.
    virtual void diaryWritten(const QString& /*entry*/) {}
    // A conversation with the user has ended.
    virtual void talkEnded() {}
};
