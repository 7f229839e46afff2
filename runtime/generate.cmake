# Puts the runtime's two files together from the modules in runtime/src.
#
#   cmake -P runtime/generate.cmake              writes brelvik_prologue.asm and
#                                                brelvik_epilogue.asm beside this
#                                                script when their text changed
#   cmake -DCHECK=ON -P runtime/generate.cmake   writes nothing; fails when a file
#                                                differs from a fresh build of it
#
# The check compares with the files as committed when the modules are committed
# too (in a git checkout), so a clone whose committed files are stale fails even
# after a build has brought its working copies up to date; otherwise (modules
# being edited, no git) it compares with the working copies.
#
# Each module starts with the licence block; the files carry it once, at the top.

cmake_minimum_required(VERSION 3.20)

set(runtime_dir ${CMAKE_CURRENT_LIST_DIR})
set(module_dir ${runtime_dir}/src)

# The order is the layout of the image: the header comes first, the generated
# program follows handover.asm, and the epilogue follows the program.
set(prologue_modules
  config vectors startup frame vdp screen text tables sprites controllers
  sound music pletter arithmetic random font handover)
set(epilogue_modules stop ram)

function(read_module name out)
  set(path ${module_dir}/${name}.asm)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "runtime module ${path} is missing")
  endif()
  file(READ ${path} text)
  # The licence block, then a lone ";" that separates it from the module's text.
  string(REGEX MATCH "^(;[^\n]*\n)(;[^\n]*\n)(;[^\n]*\n)(;[^\n]*\n)(;[^\n]*\n);\n" licence "${text}")
  if(licence STREQUAL "")
    message(FATAL_ERROR "runtime module ${path} does not start with the licence block")
  endif()
  string(LENGTH "${licence}" skip)
  string(SUBSTRING "${text}" ${skip} -1 body)
  set(${out}_licence "${licence}" PARENT_SCOPE)
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

function(assemble_file part modules out)
  set(text "")
  set(first_licence "")
  foreach(name IN LISTS modules)
    read_module(${name} body)
    if(first_licence STREQUAL "")
      set(first_licence "${body_licence}")
    elseif(NOT body_licence STREQUAL first_licence)
      message(FATAL_ERROR "runtime module ${name}.asm: its licence block differs from the others")
    endif()
    string(APPEND text "\n; ---- runtime/src/${name}.asm\n${body}")
  endforeach()
  # The licence, without the lone ";" that ends each module's copy.
  string(REGEX REPLACE ";\n$" "" licence "${first_licence}")
  set(${out} "${licence};\n; Brelvik runtime library, ${part}: made by the build from the modules in\n; runtime/src (runtime/generate.cmake). Change the modules, not this file.\n${text}" PARENT_SCOPE)
endfunction()

assemble_file("first half" "${prologue_modules}" prologue)
assemble_file("second half" "${epilogue_modules}" epilogue)

if(NOT CHECK)
  foreach(part prologue epilogue)
    set(path ${runtime_dir}/brelvik_${part}.asm)
    set(old "")
    if(EXISTS ${path})
      file(READ ${path} old)
    endif()
    if(NOT "${old}" STREQUAL "${${part}}")
      file(WRITE ${path} "${${part}}")
      message(STATUS "runtime: wrote ${path}")
    endif()
  endforeach()
  return()
endif()

# Check: against the committed files when the modules are committed.
set(against working)
find_program(GIT git)
if(GIT)
  # Only a runtime folder that git tracks (not a copy inside an ignored tree).
  execute_process(COMMAND ${GIT} -C ${runtime_dir} ls-files --error-unmatch generate.cmake
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    execute_process(COMMAND ${GIT} -C ${runtime_dir} diff --quiet HEAD -- src generate.cmake
                    RESULT_VARIABLE dirty ERROR_QUIET)
    execute_process(COMMAND ${GIT} -C ${runtime_dir} ls-files --others --exclude-standard -- src
                    OUTPUT_VARIABLE untracked ERROR_QUIET)
    if(dirty EQUAL 0 AND untracked STREQUAL "")
      set(against committed)
    endif()
  endif()
endif()

set(failed FALSE)
foreach(part prologue epilogue)
  set(name brelvik_${part}.asm)
  if(against STREQUAL committed)
    execute_process(COMMAND ${GIT} -C ${runtime_dir} show HEAD:./${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE old ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(old "")
    endif()
  else()
    set(old "")
    if(EXISTS ${runtime_dir}/${name})
      file(READ ${runtime_dir}/${name} old)
    endif()
  endif()
  if(NOT "${old}" STREQUAL "${${part}}")
    message(NOTICE "runtime/${name} (${against}) differs from a fresh build of runtime/src: build, then commit it with the modules")
    set(failed TRUE)
  else()
    message(STATUS "runtime/${name} (${against}) matches runtime/src")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the runtime files are out of date")
endif()
