#pragma once

// Settings of the image cache. The settings dialog writes them; the service reads
// them once when it is created.
namespace imagecache::keys {

inline constexpr char kRamMb[] = "cache/image_ram_mb";
inline constexpr char kDiskMb[] = "cache/image_disk_mb";

inline constexpr int kDefaultRamMb = 256;
inline constexpr int kDefaultDiskMb = 2048;

} // namespace imagecache::keys
