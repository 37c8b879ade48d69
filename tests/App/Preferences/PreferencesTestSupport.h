#pragma once

// Helpers of the preferences and secondary-window tests: the settings a record
// saves, for comparing two records key by key, and the folder where pictures
// of the windows are written for looking at them.

#include <QDir>
#include <QSettings>
#include <QVariantMap>
#include <QWidget>

#include "App/Shell/ShellTestSupport.h"

// Every key the record writes, read back from a scratch group of the store.
inline QVariantMap savedForm(const MPreferences& preferences)
{
    QSettings settings;
    const QVariantMap kept = [&] {
        QVariantMap map;
        for (const QString& key : settings.allKeys())
            map.insert(key, settings.value(key));
        return map;
    }();
    settings.clear();
    preferences.save();
    settings.sync();
    QVariantMap form;
    settings.beginGroup(QStringLiteral("Defaults"));
    for (const QString& key : settings.childKeys())
        form.insert(key, settings.value(key).toString());
    settings.endGroup();
    settings.clear();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        settings.setValue(it.key(), it.value());
    return form;
}

inline QString picturePath(const QString& fallbackDir, const QString& name)
{
    const QString dir = qEnvironmentVariable("PLETHIC_PICTURE_DIR", fallbackDir);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

inline bool savePicture(QWidget& widget, const QString& fallbackDir, const QString& name)
{
    widget.adjustSize();
    return widget.grab().save(picturePath(fallbackDir, name));
}
