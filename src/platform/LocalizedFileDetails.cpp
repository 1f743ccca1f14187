/*
 * Rewrites the display text of a file model's size and date columns in the given locale; other
 * columns, other roles and sources that are not a QFileSystemModel go through the identity proxy
 * unchanged.
 */
#include "platform/LocalizedFileDetails.h"

#include <QFileSystemModel>

LocalizedFileDetails::LocalizedFileDetails(const QLocale& locale, QObject* parent)
    : QIdentityProxyModel(parent), locale_(locale) {}

QVariant LocalizedFileDetails::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
    return QIdentityProxyModel::data(index, role);
  const QFileInfo info = files->fileInfo(mapToSource(index));
  if (index.column() == kDateColumn) return locale_.toString(info.lastModified(), QLocale::ShortFormat);
  // Directories get an empty size instead of the locale's formatted byte count.
  return info.isDir() ? QString() : locale_.formattedDataSize(info.size());
}
