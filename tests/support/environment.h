/*
 * Scoped setter for one environment variable: the constructor records its presence and old bytes,
 * and the destructor restores exactly that.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Sets (or, given an empty value, unsets) an environment variable while it lives.
class Environment {
public:
    Environment(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~Environment()
    {
        // had_ tells an unset variable from an empty one, which qgetenv alone cannot.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};
