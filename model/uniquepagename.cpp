/*
 * Collects the document's page names once, then records each name given: with "Plan" and "Plan
 * (2)" taken, "Plan" becomes "Plan (3)".
 */
#include "uniquepagename.h"

#include "data.h"

TUniquePageNames::TUniquePageNames(const TData& data)
{
    for (const int page_id : data.Get_Page_Ids())
        d_taken.insert(data.Get_Page_Name(page_id));
}

QString TUniquePageNames::Take(const QString& name)
{
    QString free_name = name;
    for (int number = 2; d_taken.contains(free_name); ++number)
        free_name = QStringLiteral("%1 (%2)").arg(name).arg(number);
    d_taken.insert(free_name);
    return free_name;
}
