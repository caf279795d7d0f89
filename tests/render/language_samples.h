// One sample per language the game ships: the words for Play, Settings and Language and a
// short sentence, in the language's own script.
#pragma once

#include <array>
#include <string>

namespace qv::render::test {

// Pairs each language tag with short texts and joins them into one string for drawing or glyph
// checks. The screenshot program walks the table with oneLine(), and the font tests run one case
// per row on text(). The tag travels with the text, because it selects the font and the reading
// direction.
struct LanguageSample {
    const char* tag;
    const char* play;
    const char* settings;
    const char* language;
    const char* sentence;

    // Gives two lines, "Play - Settings - Language" above the sentence. Wrapping the first word in
    // std::string makes each + a string join; two plain char pointers can't be added.
    std::string text() const {
        return std::string(play) + " - " + settings + " - " + language + "\n" + sentence;
    }
    // Has no line feed, so a sample fits one row of the language page.
    std::string oneLine() const {
        return std::string(play) + " - " + settings + " - " + language + " - " + sentence;
    }
};

// The count must match the rows: an extra row doesn't compile, and a missing one leaves null
// pointers that text() can't read. Tags must stay unique, since they also name the test cases.
inline constexpr std::array<LanguageSample, 21> kLanguageSamples{{
    {"en", "Play", "Settings", "Language", "Find the key and open the door."},
    {"ar", "العب", "الإعدادات", "اللغة", "ابحث عن المفتاح وافتح الباب."},
    {"da", "Spil", "Indstillinger", "Sprog", "Find nøglen og åbn døren."},
    {"fr", "Jouer", "Paramètres", "Langue", "Trouvez la clé et ouvrez la porte."},
    {"de", "Spielen", "Einstellungen", "Sprache", "Finde den Schlüssel und öffne die Tür."},
    {"el", "Παίξε", "Ρυθμίσεις", "Γλώσσα", "Βρες το κλειδί και άνοιξε την πόρτα."},
    {"it", "Gioca", "Impostazioni", "Lingua", "Trova la chiave e apri la porta."},
    {"ja", "プレイ", "設定", "言語", "鍵を見つけて、ドアを開けよう。"},
    {"ko", "플레이", "설정", "언어", "열쇠를 찾아 문을 여세요."},
    {"ms", "Main", "Tetapan", "Bahasa", "Cari kunci dan buka pintu."},
    {"pl", "Graj", "Ustawienia", "Język", "Znajdź klucz i otwórz drzwi."},
    {"pt", "Jogar", "Configurações", "Idioma", "Encontre a chave e abra a porta."},
    {"ru", "Играть", "Настройки", "Язык", "Найди ключ и открой дверь."},
    {"es", "Jugar", "Ajustes", "Idioma", "Encuentra la llave y abre la puerta."},
    {"sv", "Spela", "Inställningar", "Språk", "Hitta nyckeln och öppna dörren."},
    {"tr", "Oyna", "Ayarlar", "Dil", "Anahtarı bul ve kapıyı aç."},
    {"vi", "Chơi", "Cài đặt", "Ngôn ngữ", "Hãy tìm chìa khóa và mở cửa. Tiếng Việt"},
    {"zh-CN", "开始游戏", "设置", "语言", "找到钥匙，打开门。"},
    {"zh-TW", "開始遊戲", "設定", "語言", "找到鑰匙，打開門。"},
    {"nl", "Spelen", "Instellingen", "Taal", "Vind de sleutel en open de deur."},
    {"cs", "Hrát", "Nastavení", "Jazyk", "Najdi klíč a otevři dveře."},
}};

}  // namespace qv::render::test
