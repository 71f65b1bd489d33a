#include "translations.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The translations are built into the program, so that it finds them
// wherever it runs from.
const QString program_folder = QStringLiteral(":/translations");
const QString program_prefix = QStringLiteral("plotboard_");
const QString english = QStringLiteral("en");

} // namespace

QStringList TTranslations::Languages()
{
    QStringList languages{english};
    const QStringList files =
        QDir(program_folder).entryList({program_prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(program_prefix.size()).chopped(3);
    return languages;
}

QString TTranslations::Language_Of(const QString& locale_name)
{
    return QLocale(locale_name).name().section(QLatin1Char('_'), 0, 0);
}

// A user who wants English before a language the program speaks gets
// English, which QTranslator's own search through the user's languages would
// pass over.
QString TTranslations::Language_For(const QStringList& user_languages)
{
    const QStringList spoken = Languages();
    for (const QString& user_language : user_languages) {
        const QString language = Language_Of(user_language);
        if (spoken.contains(language))
            return language;
    }
    return english;
}

QString TTranslations::System_Language()
{
    return Language_For(QLocale::system().uiLanguages());
}

// Qt's texts come from the system's Qt translations (the package
// qttranslations5-l10n), which match the Qt the program runs on.
TTranslations::TTranslations(const QString& language)
{
    Q_ASSERT(Languages().contains(language));
    if (language == english)
        return;
    const bool built_in = d_program.load(program_prefix + language, program_folder);
    Q_ASSERT(built_in);
    QCoreApplication::installTranslator(&d_program);
    const QString qt_folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (d_qt.load(QStringLiteral("qtbase_") + language, qt_folder))
        QCoreApplication::installTranslator(&d_qt);
    else
        d_qt_failure = tr("Qt's own texts in the language \"%1\" are missing from %2: the package "
                          "qttranslations5-l10n brings them.")
                           .arg(language, QDir::toNativeSeparators(qt_folder));
}

QString TTranslations::Qt_Texts_Failure() const
{
    return d_qt_failure;
}
