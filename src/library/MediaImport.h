#pragma once

#include <QString>

#include <stop_token>

/// Gives records to files that are in the media folder already. It reads them, so it belongs on a background thread.
namespace library {

/// Does nothing for what is no media file or has a record. An unreadable file gets the placeholder thumbnail.
void importFile(const QString& path);

/// The same for all files below the media folder, oldest first. A later call takes up one that was stopped.
void importUnlistedFiles(const std::stop_token& stop = {});

}  // namespace library
