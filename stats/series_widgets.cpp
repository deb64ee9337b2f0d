#include "stats/series_widgets.h"

#include "core/image_files.h"
#include "core/wide_text.h"
#include "shell/menu_images.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kel {

QString Latin1Text(const std::string& text) {
    return ToQtText(text); // a path in a text may hold any character (wide_text.h)
}

std::string Latin1Bytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QFont RecordsDialogFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

QPixmap LibraryPicture(const std::string& name) {
    return QPixmap::fromImage(WithCornerColourTransparent(LoadResourceBitmap(name)));
}

QLabel* PlaceLabel(QWidget* parent, const QString& text, const QRect& place, bool bold,
                   Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text,
                         const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

QToolButton* PlaceToolButton(QWidget* parent, const char* name, const QString& caption,
                             const std::string& picture, const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    button->setIcon(QIcon(LibraryPicture(picture)));
    button->setGeometry(place);
    button->setAutoRaise(true);
    return button;
}

} // namespace kel
