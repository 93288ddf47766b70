# Deployment values. They default to reserved example domains until a deployment sets them.
set(ZIBBIT_APP_ID "com.diruzavedo.Zibbit" CACHE STRING "Reverse-DNS application id")
set(ZIBBIT_BUILD_VERSION "1" CACHE STRING "Build number of this release")
set(ZIBBIT_ASSET_HOST "example.com" CACHE STRING "Asset server host (the bucket is a sub-domain of it)")
set(ZIBBIT_PRODUCT_HOST "zibbit.example.com" CACHE STRING "Product web site host")
set(ZIBBIT_CONTACT_MAIL "support@zibbit.example.com" CACHE STRING "Support mail address")
set(ZIBBIT_STORE_PAGE "https://zibbit.example.com/app" CACHE STRING "Store page of the application")
set(ZIBBIT_STORE_LOOKUP_URL "https://zibbit.example.com/latest.json" CACHE STRING "Latest release look-up address")
set(ZIBBIT_FACEBOOK_APP_ID "000000000000000" CACHE STRING "Facebook application id")
