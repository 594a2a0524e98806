#pragma once

#include <QLockFile>
#include <QString>

// Holds a lock per program folder while the game runs, so a second start of
// the same installation can tell and end at once. A lock left by a crashed
// run is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& appDir);
    bool isFirst() const { return first_; }

private:
    QLockFile lock_;
    bool first_;
};
