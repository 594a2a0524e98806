#pragma once

#include "app/atelier_program.h"
#include "platform/virtual_platform.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// A program folder of its own, with the generated pictures and sounds in its
// data folder, and an atelier on virtual time that can be started, ended and
// started again there.
class AtelierHarness {
public:
    // The program folder is `folder`, or a temporary one when it is empty.
    explicit AtelierHarness(DateTime start = defaultStart(), std::uint64_t seed = 1, const QString& folder = {});
    ~AtelierHarness();

    // 15 June 2026, 10:00: a clear morning in the middle of the year.
    static DateTime defaultStart();
    static DateTime at(int year, int month, int day, int hour, int minute, int second = 0);

    // A new program in the folder (not yet started), with its window.
    Atelier& create();
    // Creates and runs the start-up; false when the start-up refused.
    bool start();
    // Runs the start-up of `a`; true once it is over and Porun's life runs,
    // false when it refused or still waits for a message box to close.
    static bool startUp(Atelier& a);
    // Leaves an atelier saved at `closed`, as a run that ended then would:
    // the first meeting long done, Porun in the room since a minute before,
    // and the rest set by `change`.
    void saveClosedAtelier(DateTime closed, const std::function<void(GameState&)>& change, int keepActivity = 0);
    // Starts, a minute after `closed`, an atelier that was closed while Porun
    // was out on a five-hour outing, so that time then passes quietly; false
    // when the start-up refused.
    bool startDuringALongOuting(DateTime closed);
    // Drops the running atelier, as the end of the process would.
    void drop();
    bool ended() const { return ended_; }

    Atelier& a() { return program_->atelier; }
    Form1& form() { return program_->form; }
    VirtualPlatform& vp() { return vp_; }
    VirtualScheduler& clock() { return vp_.scheduler; }
    QString appDir() const { return folder_; }
    QString dataFile(const QString& name) const { return folder_ + QStringLiteral("/dat/") + name; }

private:
    QTemporaryDir dir_;
    QString folder_;
    VirtualPlatform vp_;
    std::unique_ptr<AtelierProgram> program_;
    bool ended_ = false;
};
