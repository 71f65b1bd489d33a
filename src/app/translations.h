// TTranslations puts the window in one language: it installs the program's
// own translation and Qt's, for the dialogs and buttons Qt makes, for as
// long as it lives. English, the language the texts are written in, needs
// neither.
#ifndef PLOTBOARD_TRANSLATIONS_H
#define PLOTBOARD_TRANSLATIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

class TTranslations
{
    Q_DECLARE_TR_FUNCTIONS(TTranslations)

public:
    // English first, then every language the program has a translation for.
    static QStringList Languages();
    // The language of a locale name such as "de_AT" or "fr-CA": "de", "fr".
    static QString Language_Of(const QString& locale_name);
    // The first of the user's languages, most wanted first, that the program
    // speaks; English when it speaks none of them.
    static QString Language_For(const QStringList& user_languages);
    static QString System_Language();

    // The language is one of Languages().
    explicit TTranslations(const QString& language);
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Why Qt's own texts are not in the language, or nothing when they are.
    QString Qt_Texts_Failure() const;

private:
    QTranslator d_program;
    QTranslator d_qt;
    QString d_qt_failure;
};

#endif
