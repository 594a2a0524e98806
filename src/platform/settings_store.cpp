#include "settings_store.h"

#include <QSettings>

namespace {
const char* const kApplication = "porun_atelier";
}

SettingsStore::SettingsStore(QString section)
    : section_(std::move(section)),
      settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kApplication))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::get(const QString& key, const QString& fallback) const
{
    return settings_->value(section_ + u'/' + key, fallback).toString();
}

void SettingsStore::save(const QString& key, const QString& value) { settings_->setValue(section_ + u'/' + key, value); }

void SettingsStore::deleteSection() { settings_->remove(section_); }

bool SettingsStore::flush()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::location() const { return settings_->fileName(); }

QString SettingsStore::sectionFor(const QString& appDir)
{
    QString section = appDir;
    return section.replace(u'/', u'_');
}
