#include "settings_fields.h"

#include "platform/random_source.h"

#include <cmath>
#include <limits>

namespace settingsfield {

namespace {

int readNumber(const SettingsStore& s, const QString& key, int fallback, double low, double high)
{
    bool ok = false;
    const double value = s.get(key, QString()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low - 0.5 || value >= high + 0.5)
        return fallback;
    const int rounded = roundHalfEven(value);
    return rounded < low || rounded > high ? fallback : rounded;
}

} // namespace

int readInt16(const SettingsStore& s, const QString& key, int fallback)
{
    return readNumber(s, key, fallback, -32768, 32767);
}

int readInt32(const SettingsStore& s, const QString& key, int fallback)
{
    return readNumber(s, key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

DateTime readDate(const SettingsStore& s, const QString& key, DateTime fallback)
{
    bool ok = false;
    const DateTime value = DateTime::fromStoredText(s.get(key, QString()), &ok);
    return ok ? value : fallback;
}

QString readText(const SettingsStore& s, const QString& key, const QString& fallback) { return s.get(key, fallback); }

void writeInt(SettingsStore& s, const QString& key, int value) { s.save(key, QString::number(value)); }

void writeDate(SettingsStore& s, const QString& key, DateTime value) { s.save(key, value.toStoredText()); }

} // namespace settingsfield
