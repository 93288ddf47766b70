add_library(zibbit_common INTERFACE)
target_compile_features(zibbit_common INTERFACE cxx_std_23)
target_compile_options(zibbit_common INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Wold-style-cast)
target_compile_definitions(zibbit_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)

option(ZIBBIT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZIBBIT_SANITIZE)
  target_compile_options(zibbit_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(zibbit_common INTERFACE -fsanitize=address,undefined)
endif()

# Links are most of a rebuild of the tests (seventy executables); lld makes each about three times
# faster than the default linker. Used when present, not required.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZIBBIT_HAS_LLD)
if(ZIBBIT_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
