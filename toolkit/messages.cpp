// The tables of the message box: the fourteen texts in both languages, the titles, and
// each message's kind and colour.
#include "toolkit/message_box.h"

#include "platform/keyboard.h"

const char* const msg_texts[2][kMsgCount] = {
    {
        "\x8FI\x97\xB9\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H(Yes/No)",  // 終了しますか？(Yes/No)
        "\x95\xD2\x8FW\x93\xE0\x97" "e\x82\xCD\x96\xB3\x8C\xF8\x82\xC9\x82\xC8\x82\xE8\x82\xDC\x82\xB7(Yes/No)",  // 編集内容は無効になります(Yes/No)
        "\x83p\x83X\x96\xBC\x82\xAA\x8A\xD4\x88\xE1\x82\xC1\x82\xC4\x82\xA2\x82\xDC\x82\xB7",  // パス名が間違っています
        "\x83t\x83@\x83" "C\x83\x8B\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1",  // ファイルがありません
        "\x83t\x83@\x83" "C\x83\x8B\x83\x8A\x81[\x83h\x83G\x83\x89\x81[",  // ファイルリードエラー
        "\x83t\x83@\x83" "C\x83\x8B\x83\x89\x83" "C\x83g\x83G\x83\x89\x81[",  // ファイルライトエラー
        "\x82\xB1\x82\xEA\x88\xC8\x8F\xE3\x83" "f\x81[\x83^\x82\xF0\x90\xDD\x92\xE8\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1",  // これ以上データを設定できません
        "\x82\xB1\x82\xCC\x8B@\x94\\\x82\xCD\x8Eg\x82\xA6\x82\xDC\x82\xB9\x82\xF1",  // この機能は使えません
        "\x90\xDD\x92\xE8\x82\xCD\x95\xCF\x8DX\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1",  // 設定は変更できません
        "\x83" "f\x81[\x83^\x83t\x83@\x83" "C\x83\x8B\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1",  // データファイルではありません
        "\x8F\xE3\x8F\x91\x82\xAB\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H(Yes/No)",  // 上書きしますか？(Yes/No)
        "\x83" "f\x81[\x83^\x83\x8A\x81[\x83h\x92\x86 ...",  // データリード中 ...
        "\x83" "f\x81[\x83^\x83\x89\x83" "C\x83g\x92\x86 ...",  // データライト中 ...
        "\x83\x8F\x81[\x83N\x83t\x83@\x83" "C\x83\x8B\x82\xF0\x90\xDD\x92\xE8\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1",  // ワークファイルを設定できません
    },
    {
        "Quit ? (Yes/No)",
        "Edit Data Abort (Yes/No)",
        "Path Error",
        "Not File",
        "File Read Error",
        "File Write Error",
        "Graphic Data Over",
        "Can't Use This Function",
        "Can't Change",
        "Don't Data File",
        "File Overwrite ? (Yes/No)",
        "Data Reading ...",
        "Data Writing ...",
        "Can't Set Work File",
    },
};

const char* const msg_titles[2] = {
    "\x83\x81\x83" "b\x83Z\x81[\x83W",  // メッセージ
    "MESSAGE",
};

const int16_t msg_kinds[kMsgCount] = {
    kMsgQuestion,    kMsgQuestion,    kMsgAcknowledge, kMsgAcknowledge, kMsgAcknowledge,
    kMsgAcknowledge, kMsgAcknowledge, kMsgAcknowledge, kMsgAcknowledge, kMsgAcknowledge,
    kMsgQuestion,    kMsgNotice,      kMsgNotice,      kMsgQuestion,
};

// Red reversed, the two notices cyan reversed.
const uint8_t msg_attributes[kMsgCount] = {
    0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0x45, 0xA5, 0xA5, 0x45,
};

const int16_t msg_kind_keys[2][2] = {
    {kKeyReturn, kKeyEsc},
    {89, 78},  // "Y", "N"
};
