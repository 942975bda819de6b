#pragma once

// Names of keys in the settings file, spelled exactly as the file holds them (case-sensitive). A key with a
// slash lives in that group ("INIT/MicroSwitch" is MicroSwitch in [INIT]); one without lives at the top.
// Compile-time texts: they exist before any static initialiser runs, so no global built before `main`
// can see an empty key. Naming: k + group (Init, Portset, Lis, Server, Http, Print, Rawrom; TopInit for the
// "INIT_..." keys at the top level) + the key's own name in CamelCase.
namespace settingskeys {

inline constexpr char kInitLanguage[] = "INIT/LANGUAGE";
inline constexpr char kInitMicroSwitch[] = "INIT/MicroSwitch";
inline constexpr char kInitMicroSwitch2[] = "INIT/MicroSwitch_2";

} // namespace settingskeys
