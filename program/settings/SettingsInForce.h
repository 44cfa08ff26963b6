#pragma once
// The settings that drawing reads: those stored in g_Options, unless an output run or a preference sample
// names its own for as long as it draws (a run the settings confirmed when it was asked for, a sample the
// draft of its dialog). Runs and samples never nest, so one holder is enough.

class clsOptions;

const clsOptions& SettingsInForce();

class SettingsInForceScope {
public:
    explicit SettingsInForceScope(const clsOptions& settings);
    ~SettingsInForceScope();
    SettingsInForceScope(const SettingsInForceScope&) = delete;
    SettingsInForceScope& operator=(const SettingsInForceScope&) = delete;

private:
    const clsOptions* m_previous;
};
