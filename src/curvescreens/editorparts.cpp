#include "editorparts.h"

#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QGridLayout>
#include <QLabel>

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel *titleLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

QGridLayout *rowGrid(QWidget *parent, const QRect &geometry)
{
    auto *layoutWidget = new QWidget(parent);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(geometry);
    auto *gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    return gridLayout;
}

KtPushButton *blueButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new KtPushButton(parent);
    button->setObjectName(name);
    button->setText(text);
    setBlueButtonStyle(button);
    return button;
}

void informOk(const QString &text)
{
    showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}
