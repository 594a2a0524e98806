#pragma once

#include <QString>
#include <functional>
#include <memory>

class ShowRequestListener;

// One running game per program folder. The first start holds a lock beside
// the atelier's files, in the program's data folder, so that every start of
// the folder meets the same lock whatever its environment, and no other
// folder's file can stand in its way; it listens for later starts in the
// user's own runtime folder (see user_folders.h). A later start asks it to
// come to the front and ends. The lock ends with the run that holds it, also
// when it crashes.
class SingleInstance {
public:
    enum class Role {
        First,       // this start runs the game
        Second,      // the game runs already and has been asked to come forward
        Undecided,   // the lock cannot be made: `problem()` says where and why
    };

    explicit SingleInstance(const QString& appDir);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Role role() const { return role_; }
    const QString& problem() const { return problem_; }
    QString lockPath() const { return lockPath_; }
    QString socketPath() const { return socketPath_; }
    // Runs `show` whenever a later start asks the game to come forward.
    void onShowRequest(std::function<void()> show);

private:
    QString lockPath_;
    QString socketPath_;
    int lockFile_ = -1;
    std::unique_ptr<ShowRequestListener> listener_;
    std::function<void()> show_;
    Role role_ = Role::Undecided;
    QString problem_;
};
