#include "linux/CurlHttpClient.h"

// The entry point of the module zibbit-http, which HttpModuleClient loads; the caller owns the client.
extern "C" Q_DECL_EXPORT HttpClient* zibbitHttpClient()
{
    return new CurlHttpClient;
}
