/*
 * Translates a Qt key press into the classic key codes named in keys.h, and into the character
 * code of the press. keyCode maps letter, digit and function keys by their offset inside Qt's key
 * ranges, and every other key through a switch, with the keypad modifier choosing between keypad
 * and main-row codes. keyAscii gives a few control keys their codes directly and otherwise uses
 * the event's own text.
 */
#include "platform/keys.h"

#include <QKeyEvent>

namespace platform {

int keyCode(const QKeyEvent& e)
{
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Letters give their capital's code whatever Shift does: Qt::Key_Q gives 'A' + 16, which is
    // 81.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    // A digit with the keypad modifier moves into the keypad range: 5 on the keypad gives Numpad0
    // + 5, which is 101, and on the main row it gives '5'.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? key::Numpad0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    // F3 gives F1 + 2, which is 114.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Menu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return key::Capital;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Outside the keypad these symbols take the code of the key they share on a US layout: * gives
    // '8', and + gives 187, the same code as =.
    case Qt::Key_Asterisk: return keypad ? 106 : '8';
    case Qt::Key_Plus: return keypad ? key::Add : 187;
    case Qt::Key_Minus: return keypad ? key::Subtract : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    // Shifted digits keep the digit's code (US layout).
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    // Any key not listed gives 0.
    default: return 0;
    }
}

int keyAscii(const QKeyEvent& e)
{
    // Backspace, Return or Enter, and Escape get their control codes directly rather than from the
    // event's text.
    if (e.key() == Qt::Key_Backspace)
        return 8;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        return 13;
    if (e.key() == Qt::Key_Escape)
        return 27;
    const QString t = e.text();
    // Only a single character below 256 counts; empty text, several characters, or a character
    // outside Latin-1 give 0.
    if (t.size() == 1 && t[0].unicode() < 256)
        return t[0].unicode();
    return 0;
}

} // namespace platform
