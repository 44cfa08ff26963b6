/*
 * Holds the settings that drawing reads, g_Options when none are named; a scope stores a pointer,
 * so its settings must outlive it.
 */
#include "program/settings/SettingsInForce.h"

#include "program/settings/clsOptions.h"

namespace {

const clsOptions* g_inForce = nullptr;

} // namespace

const clsOptions& SettingsInForce() { return g_inForce ? *g_inForce : g_Options; }

SettingsInForceScope::SettingsInForceScope(const clsOptions& settings) : m_previous(g_inForce) { g_inForce = &settings; }

SettingsInForceScope::~SettingsInForceScope() { g_inForce = m_previous; }
