#pragma once

#include <string>

namespace engine {

// A linked OpenGL shader program, deleted with its owner. Needs a current context.
class GlProgram {
  public:
    // Compiles and links; on a fault the program is invalid and error() says why.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    const std::string& error() const { return error_; }
    unsigned id() const { return id_; }
    void use() const;
    int uniform(const char* name) const;

  private:
    unsigned id_ = 0;
    std::string error_;
};

}  // namespace engine
