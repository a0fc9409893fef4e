/*
 * Only hands the parent to QObject, which then owns the object.
 */
#include "ui/profiles/ProfileSettingComponents.h"

ProfileSettingComponents::ProfileSettingComponents(QObject* parent) : QObject(parent) {}

ProfileSettingComponents::~ProfileSettingComponents() = default;
