#pragma once

#include "platform/date_time.h"

#include <QString>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

// The JSON-lines event log of a simulation: one object per line with the
// virtual time "t", the event "ev" and its numbers.
class LifeLog {
public:
    using Field = std::pair<const char*, long long>;
    using TextField = std::pair<const char*, QString>;

    // No file: events are counted nowhere and written nowhere.
    explicit LifeLog(const QString& path);
    ~LifeLog();
    LifeLog(const LifeLog&) = delete;
    LifeLog& operator=(const LifeLog&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void write(DateTime t, const char* event, std::initializer_list<Field> fields = {});
    // An event with text fields (written first) besides its numbers.
    void write(DateTime t, const char* event, std::initializer_list<TextField> texts, std::initializer_list<Field> fields);
    // While held, lines wait, and are written after the next line that is
    // written with `release`.
    void hold() { holding_ = true; }
    void release(DateTime t, const char* event, std::initializer_list<Field> fields);

private:
    static std::string line(DateTime t, const char* event, std::initializer_list<Field> fields,
                            std::initializer_list<TextField> texts = {});
    void put(const std::string& text);

    std::FILE* file_ = nullptr;
    bool holding_ = false;
    std::vector<std::string> held_;
};
