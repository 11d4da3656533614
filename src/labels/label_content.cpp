#include "label_content.h"

#include <QCoreApplication>

namespace palvik::labels {
namespace {

// Stored texts are a single space when empty.
QString stored(const QString& value) {
    return value.trimmed().isEmpty() ? QString() : value;
}

} // namespace

const QStringList& textFieldCaptions() {
    // Estonian; the dialog shows them translated.
    static const QStringList captions = {
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "(tühi)")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "Asutuse nimi")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "Klass")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "Tootja ja mudel")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "Asukoht")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::labels::LabelContent", "Kasutaja")),
    };
    return captions;
}

QString codeOf(const LabelAsset& asset, CodeKind kind) {
    return stored(kind == CodeKind::Serial ? asset.serial : asset.inventory);
}

QString lineText(const LabelAsset& asset, TextField field, const QString& organisation) {
    switch (field) {
    case TextField::None:
        return {};
    case TextField::Organisation:
        return organisation.trimmed();
    case TextField::Class:
        return asset.className.trimmed();
    case TextField::MakerModel: {
        const QString maker = asset.maker.trimmed();
        const QString model = asset.model.trimmed();
        return maker.isEmpty() || model.isEmpty() ? maker + model : maker + u' ' + model;
    }
    case TextField::Location:
        return asset.location.trimmed();
    case TextField::User:
        return asset.user.trimmed();
    }
    return {};
}

} // namespace palvik::labels
