/*
 * Reads a user script of JSON lines into ScriptAction values and plays them against the running
 * program on the virtual clock. ReadScript refuses the whole script at its first bad line. A
 * ScriptedUser's timer ticks every 100 virtual milliseconds, and each tick looks only at the next
 * action: it waits for the action's time, then calls tryAction until the program accepts it. A
 * teach action is spread over several ticks through teachStage_. The timer stops once every action
 * is done, or once stuck_ is set after a virtual day of waiting, and no later action runs after
 * that.
 */
#include "scripted_user.h"

#include "app/atelier_program.h"
#include "app/surface_view.h"
#include "platform/virtual_scheduler.h"
#include "talk/conversation.h"
#include "talk/talk_gate.h"
#include "talk/touch.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

namespace {

// At most 864000 tries fit in the one virtual day an action may wait (86400000 ms / 100).
constexpr int kLookEveryMs = 100;
// Touch coordinates come in room pixels; subtracting this gives close-up coordinates, so x 560
// becomes 140.
constexpr int kCloseupLeft = 420; // the close-up's place in the room

struct KindName {
    const char* name;
    ScriptAction::Kind kind;
};
constexpr KindName kKinds[] = {
    {"call", ScriptAction::Kind::Call},   {"question", ScriptAction::Kind::Question},
    {"touch", ScriptAction::Kind::Touch}, {"teach", ScriptAction::Kind::Teach},
    {"rdf", ScriptAction::Kind::Rdf},     {"end", ScriptAction::Kind::End},
};

// Unlike shown, this needs a non-null widget.
bool usable(const QWidget* w) { return !w->isHidden() && w->isEnabled(); }
// The teaching box is made when it is first shown.
bool shown(const QWidget* w) { return w && !w->isHidden(); }

// Fills one action from a JSON object and checks it, writing the reason into why on failure. A
// missing "t" leaves at empty, so the action runs as soon as the program accepts it. number()
// yields -1 for a missing or non-integer key, which the range checks then refuse. The script's
// emotion counts from 1 and is stored from 0, so emotion 1 becomes index 0 and the valid range is
// 1 to 5. Call and End take no values.
std::optional<ScriptAction> parse(const QJsonObject& o, QString* why)
{
    ScriptAction action;
    const QString kind = o.value(QStringLiteral("do")).toString();
    bool known = false;
    for (const KindName& k : kKinds)
        if (kind == QLatin1String(k.name)) {
            action.kind = k.kind;
            known = true;
        }
    if (!known) {
        *why = QStringLiteral("unknown \"do\": ") + kind;
        return std::nullopt;
    }
    if (o.contains(QStringLiteral("t"))) {
        const QDateTime t = QDateTime::fromString(o.value(QStringLiteral("t")).toString(), Qt::ISODate);
        if (!t.isValid()) {
            *why = QStringLiteral("bad \"t\"");
            return std::nullopt;
        }
        action.at = DateTime::fromLocal(t);
    }
    auto number = [&o](const char* key) { return o.value(QLatin1String(key)).toInt(-1); };
    switch (action.kind) {
    case ScriptAction::Kind::Question: action.index = number("index"); break;
    case ScriptAction::Kind::Rdf: action.index = number("answer"); break;
    case ScriptAction::Kind::Teach:
        action.text = o.value(QStringLiteral("text")).toString();
        action.index = number("emotion") - 1;
        break;
    case ScriptAction::Kind::Touch:
        action.x = number("x");
        action.y = number("y");
        break;
    default: break;
    }
    // Each clause binds only its own kind, so kinds without values pass unchecked.
    const bool ok = (action.kind != ScriptAction::Kind::Question || (action.index >= 0 && action.index <= 6))
        && (action.kind != ScriptAction::Kind::Rdf || (action.index >= 0 && action.index <= 1))
        && (action.kind != ScriptAction::Kind::Teach || (action.index >= 0 && action.index <= 4 && !action.text.isEmpty()))
        && (action.kind != ScriptAction::Kind::Touch || (action.x >= 0 && action.y >= 0));
    if (!ok)
        *why = QStringLiteral("missing or bad value for \"") + kind + u'"';
    return ok ? std::optional(action) : std::nullopt;
}

} // namespace

// Line numbers count blank lines too, so a message points at the file's real line. On the first
// bad line problem is set and an empty list is returned; an empty file also gives an empty list
// but leaves problem untouched.
std::vector<ScriptAction> ReadScript(const QString& path, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read the script ") + path;
        return {};
    }
    std::vector<ScriptAction> actions;
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++number;
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        // A line that fails to parse as JSON is not an object either, so it gets this reason; the
        // parse error's own text is not used.
        QString why = doc.isObject() ? QString() : QStringLiteral("not a JSON object");
        std::optional<ScriptAction> action = doc.isObject() ? parse(doc.object(), &why) : std::nullopt;
        if (!action) {
            *problem = QStringLiteral("script line %1: %2").arg(number).arg(why);
            return {};
        }
        action->lineNumber = number;
        actions.push_back(*action);
    }
    return actions;
}

ScriptedUser::ScriptedUser(AtelierProgram& program, VirtualScheduler& clock, std::vector<ScriptAction> actions)
    : a_(program.atelier), f_(program.form), clock_(clock), actions_(std::move(actions))
{
    // The timer starts here, so the script begins on the clock's next tick after construction.
    timer_ = clock.createTimer([this] { tick(); });
    timer_->setInterval(kLookEveryMs);
    timer_->start();
}

void ScriptedUser::tick()
{
    if (done() || !stuck_.isEmpty()) {
        timer_->stop();
        return;
    }
    const ScriptAction& action = actions_[next_];
    const DateTime now = clock_.preciseNow();
    // Before the action's time no wait is started, so the one-day limit counts from its time, not
    // from the script's start.
    if (action.at && now < *action.at)
        return;
    // waitingSince_ is set once and kept across failed tries of the same action.
    if (!waiting_) {
        waiting_ = true;
        waitingSince_ = now;
    }
    // At most one action succeeds per tick; success clears the wait and the teach stage for the
    // next action.
    if (tryAction(action)) {
        waiting_ = false;
        teachStage_ = 0;
        ++next_;
    } else if (now.milliseconds() - waitingSince_.milliseconds() > DateTime::kMsPerDay) {
        stuck_ = QStringLiteral("script line %1 could not be carried out within a day").arg(action.lineNumber);
    }
}

// Returns false to leave the action for a later tick, and true only when its control was pressed.
bool ScriptedUser::tryAction(const ScriptAction& action)
{
    Form1& f = f_;
    TalkControls& c = f.conversation;
    // Porun waits for input: no turn is under way and no line typed.
    if (a_.core.sequences.running() || a_.stage.balloon.MessageBusy)
        return false;
    // Every kind, including End, waits for no running sequence and no busy balloon message.
    switch (action.kind) {
    case ScriptAction::Kind::Call:
        if (!usable(f.cmd_call) || !CallAccepted(a_))
            return false;
        f.cmd_call->click();
        return true;
    case ScriptAction::Kind::Question:
    case ScriptAction::Kind::End: {
        // End presses the EndTalk button; Question presses the button at its index, from 0 to 6 as
        // parse checked.
        QPushButton* b = c.cmd_Question[size_t(action.kind == ScriptAction::Kind::End ? int(EndTalk) : action.index)];
        if (!usable(b))
            return false;
        b->click();
        return true;
    }
    case ScriptAction::Kind::Touch:
        if (f.main_porun->isHidden() || !TouchAccepted(a_))
            return false;
        // Calls the close-up's press handler directly with the shifted point rather than sending a
        // mouse event.
        f.main_porun->onPress(QPoint(action.x - kCloseupLeft, action.y));
        return true;
    case ScriptAction::Kind::Teach: return teach(action);
    case ScriptAction::Kind::Rdf:
        if (!usable(c.cmd_RDF[size_t(action.index)]))
            return false;
        c.cmd_RDF[size_t(action.index)]->click();
        return true;
    }
    // Only reached for a kind outside the switch.
    return false;
}

// Teaching runs in three steps: "言葉を教える" (unless the box is already
// up), the phrase with OK, then the emotion.
bool ScriptedUser::teach(const ScriptAction& action)
{
    // Stage 0 opens the box unless it is already up, then returns false so the next tick goes on.
    // Stage 1 waits for the box, types the phrase and presses OK. Stage 2 waits for the emotion
    // button, so emotion 1 presses cmd_Word[0], and only then reports the action done. The stage
    // is reset only by tick on success.
    TalkControls& c = f_.conversation;
    if (teachStage_ == 0) {
        if (!shown(c.txt_Talk)) {
            if (!usable(c.cmd_Question[TeachWord]))
                return false;
            c.cmd_Question[TeachWord]->click();
        }
        teachStage_ = 1;
        return false;
    }
    if (teachStage_ == 1) {
        if (!shown(c.txt_Talk))
            return false;
        c.txt_Talk->setPlainText(action.text);
        c.cmd_TalkOK->click();
        teachStage_ = 2;
        return false;
    }
    if (!usable(c.cmd_Word[size_t(action.index)]))
        return false;
    c.cmd_Word[size_t(action.index)]->click();
    return true;
}
