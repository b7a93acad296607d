# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Installs the DLLs the Windows program loads, beside it (install(SCRIPT), with the
# KVARBELO_ variables set before it by packaging/windows/CMakeLists.txt).
#
# The import tables of the program and the plugins are read with objdump -p, then those of
# each DLL found, in Qt's bin folder and the compiler's library folders; a DLL that none of
# them has is Windows' own (KERNEL32.dll, USER32.dll, ...) and stays out. Written here because
# CMake's file(GET_RUNTIME_DEPENDENCIES) lowercases the names in a PE file, and a Linux file
# system has no qt6core.dll. Windows matches the names without regard to case; so does this.
#
# Qt's DLLs are copied as Qt installed them, stripped; the compiler's runtime is stripped here,
# since `cmake --install --strip` strips only what the project builds.
cmake_policy(VERSION 3.25)
set(available)
foreach(dir "${KVARBELO_QT_BIN}" ${KVARBELO_RUNTIME_DIRS})
    file(GLOB dlls "${dir}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(DEFINED "found_${key}")
            message(FATAL_ERROR "${name} is in two folders: ${found_${key}} and ${dll}")
        endif()
        set("found_${key}" "${dll}")
    endforeach()
endforeach()

set(carried)
set(windows_dlls)
set(queue "${KVARBELO_EXECUTABLE}" ${KVARBELO_PLUGINS})
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND "${KVARBELO_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(DEFINED "found_${key}")
            if(NOT "${found_${key}}" IN_LIST carried)
                list(APPEND carried "${found_${key}}")
                list(APPEND queue "${found_${key}}")
            endif()
        elseif(NOT key IN_LIST windows_dlls)
            list(APPEND windows_dlls "${key}")
        endif()
    endforeach()
endwhile()

# Every third party whose DLL the packages carry is named, with its licence, in THIRD-PARTY.txt.
file(READ "${KVARBELO_THIRD_PARTY}" notice)
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
list(SORT carried)
foreach(dll IN LISTS carried)
    get_filename_component(name "${dll}" NAME)
    string(FIND "${notice}" "${name}" named)
    if(named EQUAL -1)
        message(FATAL_ERROR "${name} is carried, but ${KVARBELO_THIRD_PARTY} does not name its licence")
    endif()
    string(FIND "${dll}" "${KVARBELO_QT_BIN}/" in_qt)
    if(in_qt EQUAL 0)
        file(INSTALL "${dll}" DESTINATION "${destination}")
    else()
        message(STATUS "Installing: ${destination}/${name} (stripped, from ${dll})")
        execute_process(COMMAND "${KVARBELO_STRIP}" --strip-unneeded -o "${destination}/${name}" "${dll}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
list(SORT windows_dlls)
string(REPLACE ";" ", " windows_dlls "${windows_dlls}")
message(STATUS "Left to Windows: ${windows_dlls}")
