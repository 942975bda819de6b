#pragma once

// The settings a reset to the first start brings back to their delivery values, each written into its
// g_DataEngine mirror and its settings key: the set-up path on, automatic printing and commenting off,
// temperature control on at 50 °C, both micro switches on, the LIS upload off with port 7 handed back to the
// host link (in the links' own calls), the wired port on DHCP, the cloud account signed out (the saved and
// working credentials, the token, the owner and the site; the reader's client id stays), the incubation
// schedule at its defaults (read-only, start 02:30, sleep after 2 hours) and, with `language`, the language
// back to English. Shared by the USB update's package reset and the update page's factory reset; neither
// old nor new secret values are logged. Any thread that may write the settings (the mirrors are shared as the
// other settings screens share them).
void restoreFirstStartSettings(bool language);
