#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Tracking {

namespace {
ITrackingService* g_service = nullptr;
}

ITrackingService* TrackingUtility::TrackingService() { return g_service; }
void TrackingUtility::SetTrackingService(ITrackingService* service) { g_service = service; }

}  // namespace Shared::Service::Tracking
