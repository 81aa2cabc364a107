// The marked block copied to the clipboard as a picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include "document/kvwin_doc.h"
#include "platform/qt_surface.h"
#include "view/kvwin_view.h"

QImage CKvwinView::MarkedBlockImage()
{
    // Painted afresh rather than read off the screen: the block may be
    // scrolled out or covered there, and on the screen it is inverted.
    const Rect block = m_doc.m_mark.rect.normalized();
    if (block.width() <= 0 || block.height() <= 0)
        return {};
    QImage image(block.width(), block.height(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    m_dpi.SetScaling(!m_doc.m_bPrinting);
    platform::QtSurface surface(painter, platform::Mapping::screen(block.topLeft(), m_dpi.GetDpiX(), m_dpi.GetDpiY()));
    OnPrepareDC(surface, nullptr);
    DrawDisplay(surface);
    return image;
}

void CKvwinView::OnEditCopy()
{
    const QImage image = MarkedBlockImage();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}
