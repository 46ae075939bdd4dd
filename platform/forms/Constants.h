#pragma once
// The Basic and forms constants the dialogs use: show styles, close modes, message-box buttons and answers, key
// codes, shift masks, mouse pointers, combo styles and the system colours as OLE colour values.
#include <cstdint>

namespace forms {
// The forms toolkit is one shared runtime for the host and every library: its names stay visible even where a
// library hides its own symbols.
#pragma GCC visibility push(default)

using OleColor = uint32_t;

// Show styles.
inline constexpr int16_t vbModeless = 0;
inline constexpr int16_t vbModal = 1;

// QueryClose close modes.
inline constexpr int16_t vbFormControlMenu = 0;  // the close box
inline constexpr int16_t vbFormCode = 1;         // Unload from code

// Message-box buttons (low bits), icons, default button.
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;
inline constexpr int32_t vbButtonsMask = 0x7;
inline constexpr int32_t vbIconMask = 0x70;
inline constexpr int32_t vbDefaultButtonMask = 0x300;

// Message-box answers.
inline constexpr int32_t vbOK = 1;
inline constexpr int32_t vbCancel = 2;
inline constexpr int32_t vbAbort = 3;
inline constexpr int32_t vbRetry = 4;
inline constexpr int32_t vbIgnore = 5;
inline constexpr int32_t vbYes = 6;
inline constexpr int32_t vbNo = 7;

// Key codes (KeyDown/KeyUp) and shift masks.
inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyTab = 9;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyShift = 16;
inline constexpr int16_t vbKeyControl = 17;
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeySpace = 32;
inline constexpr int16_t vbKeyPageUp = 33;
inline constexpr int16_t vbKeyPageDown = 34;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyUp = 38;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDown = 40;
inline constexpr int16_t vbKeyDelete = 46;
inline constexpr int16_t vbKey0 = 48;
inline constexpr int16_t vbKeyA = 65;
inline constexpr int16_t vbKeyDecimal = 110;
inline constexpr int16_t vbKeySubtract = 109;
inline constexpr int16_t fmShiftMask = 1;
inline constexpr int16_t fmCtrlMask = 2;
inline constexpr int16_t fmAltMask = 4;

// Mouse pointers (form and screen).
inline constexpr int16_t fmMousePointerDefault = 0;
inline constexpr int16_t fmMousePointerArrow = 1;
inline constexpr int16_t fmMousePointerHourGlass = 11;
inline constexpr int16_t vbDefault = 0;
inline constexpr int16_t vbHourglass = 11;

// Combo box styles.
inline constexpr int16_t fmStyleDropDownCombo = 0;
inline constexpr int16_t fmStyleDropDownList = 2;

// System colours.
inline constexpr OleColor vbScrollBars = 0x80000000u;
inline constexpr OleColor vbWindowBackground = 0x80000005u;
inline constexpr OleColor vbWindowText = 0x80000008u;
inline constexpr OleColor vbButtonFace = 0x8000000Fu;
inline constexpr OleColor vbInactiveCaptionText = 0x80000013u;

#pragma GCC visibility pop
}  // namespace forms
