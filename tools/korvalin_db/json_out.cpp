#include "json_out.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
QString field(const char *name, const QString &json) { return jsonString(QString::fromUtf8(name)) + u':' + json; }
QString object(const QStringList &fields) { return u'{' + fields.join(u',') + u'}'; }
QString array(const QStringList &items) { return u'[' + items.join(u',') + u']'; }
QString boolean(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

QString answersJson(const QList<AnswerModel> &answers)
{
    QStringList items;
    for (const AnswerModel &a : answers)
        items.append(object({field("id", QString::number(a.id)), field("title", jsonString(a.title))}));
    return array(items);
}

QString stringsJson(const QStringList &texts)
{
    QStringList items;
    for (const QString &t : texts)
        items.append(jsonString(t));
    return array(items);
}
} // namespace

QString jsonString(const QString &text)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString examUnitJson(const ExamUnitModel &unit)
{
    const auto &additional = unit.taskModel.additionalTasks;
    return object({field("task", jsonString(unit.task)),
                   field("additionalTasks", additional ? stringsJson(*additional) : QStringLiteral("null")),
                   field("pAs", answersJson(unit.pAs)), field("cAs", answersJson(unit.cAs)),
                   field("octaveLabel", jsonString(unit.octaveLabel)), field("passLabel", jsonString(unit.passLabel))});
}

QString puzzleJson(const PuzzleMaster &master)
{
    const PuzzleCardModel &c = *master.card();
    const QString card = object({field("latBuchstabe", jsonString(c.latBuchstabe)),
                                 field("schreibweise", jsonString(c.schreibweise)),
                                 field("zahl", jsonString(c.zahl)),
                                 field("name", jsonString(c.name)),
                                 field("bedeutung", jsonString(c.bedeutung)),
                                 field("symbolikRot", jsonString(c.symbolikRot)),
                                 field("symbolikBlau", jsonString(c.symbolikBlau)),
                                 field("latBuchstabeSolved", boolean(c.latBuchstabeSolved)),
                                 field("schreibweiseSolved", boolean(c.schreibweiseSolved)),
                                 field("zahlSolved", boolean(c.zahlSolved)),
                                 field("nameSolved", boolean(c.nameSolved)),
                                 field("bedeutungSolved", boolean(c.bedeutungSolved)),
                                 field("symbolikRotSolved", boolean(c.symbolikRotSolved)),
                                 field("symbolikBlauSolved", boolean(c.symbolikBlauSolved))});
    QStringList lists;
    for (const PuzzleChoicelistModel &list : master.choiceLists()) {
        QStringList texts;
        for (const PuzzleDraggableModel &d : list.draggables)
            texts.append(d.text);
        lists.append(object({field("aspect", jsonString(aspectKey(list.aspect))), field("draggables", stringsJson(texts))}));
    }
    return object({field("card", card), field("choiceLists", array(lists))});
}
