#pragma once

#include "interface_language.h"
#include "shown_texts.h"
#include "ts_file.h"

#include <QString>

#include <functional>

class QWidget;

namespace palvik::test {

// An interface language besides Estonian and its translation file.
struct EditorLanguage {
    app::Language language;
    const char* ts;
};
inline constexpr EditorLanguage kEditorLanguages[] = {{app::Language::English, "palvik_en.ts"},
                                                      {app::Language::Russian, "palvik_ru.ts"}};

// The program speaking `language` while it lives: its translations installed, Estonian again
// afterwards.
class Speaking {
public:
    explicit Speaking(const EditorLanguage& language);
    ~Speaking();
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

    bool installed() const { return m_installed; }
    const TsFile& ts() const { return m_ts; }
    // The translation of an Estonian source text.
    QString tr(const QString& estonian) const { return translationOf(m_ts, estonian); }

private:
    TsFile m_ts;
    bool m_installed = false;
};

// Runs `body` once in each language besides Estonian, the language's translations installed.
void inEachLanguage(const std::function<void(const Speaking&)>& body);

// The texts that an editor page's own files show: without the button strip above it (the
// lists' own) and without the entries of its drop-down lists (the register's texts).
QList<ShownText> editorTexts(const QWidget* page);
// The Estonian texts among them, one a line; empty when there are none.
QString estonianOn(const QWidget* page, const Speaking& speaking);
// The clipped texts of the shown part of `root`, one a line.
QString clippedOn(const QWidget* root);

} // namespace palvik::test
