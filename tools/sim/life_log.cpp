/*
 * Writes simulation events as JSON lines to a file opened for writing, or drops them when no path
 * was given. Each line is built by `line` from the time, the event name, text fields and number
 * fields. `put` either writes a line at once or, between `hold` and `release`, keeps it in
 * `held_`. `release` writes its own line first and then the kept lines in their order.
 */
#include "life_log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The text as a JSON string, quotes included.
std::string jsonText(const QString& text)
{
    // Wrapping the text in a one-element array lets Qt do the escaping. For example, a"b becomes
    // ["a\"b"], and cutting the first and last characters leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

} // namespace

LifeLog::LifeLog(const QString& path)
{
    // With an empty path file_ stays null, and every later write is dropped in `put`.
    if (!path.isEmpty())
        file_ = std::fopen(QFile::encodeName(path).constData(), "w");
}

LifeLog::~LifeLog()
{
    if (file_)
        std::fclose(file_);
}

std::string LifeLog::line(DateTime t, const char* event, std::initializer_list<Field> fields,
                          std::initializer_list<TextField> texts)
{
    // The event name and field names are copied in as given. Only the values of text fields go
    // through jsonText.
    std::string text = "{\"t\":\"" + t.isoText().toStdString() + "\",\"ev\":\"" + event + '"';
    for (const auto& [name, value] : texts)
        text += std::string(",\"") + name + "\":" + jsonText(value);
    for (const auto& [name, value] : fields)
        text += std::string(",\"") + name + "\":" + std::to_string(value);
    return text + "}\n";
}

void LifeLog::write(DateTime t, const char* event, std::initializer_list<Field> fields)
{
    put(line(t, event, fields));
}

void LifeLog::write(DateTime t, const char* event, std::initializer_list<TextField> texts,
                    std::initializer_list<Field> fields)
{
    put(line(t, event, fields, texts));
}

void LifeLog::put(const std::string& text)
{
    // Without a file nothing is kept either, so held_ stays empty.
    if (!file_)
        return;
    if (holding_)
        held_.push_back(text);
    else
        std::fputs(text.c_str(), file_);
}

void LifeLog::release(DateTime t, const char* event, std::initializer_list<Field> fields)
{
    // Holding ends before the release line is written, so that line goes straight to the file
    // ahead of the held ones.
    holding_ = false;
    write(t, event, fields);
    if (file_)
        for (const std::string& text : held_)
            std::fputs(text.c_str(), file_);
    held_.clear();
}
