#include "GiacPeer.h"

#include <giac/config.h>
#include <giac/giac.h>

namespace {

giac::context& giacContext()
{
    static giac::context context;
    return context;
}

} // namespace

GiacResult runGiac(const AlgebraCase& c, bool withValues)
{
    giac::context* context = &giacContext();
    const giac::gen command(c.giacCommand, context);
    const giac::gen result = giac::eval(command, 1, context);
    GiacResult r;
    r.latex = giac::gen2tex(result, context);
    if (!withValues)
        return r;
    r.text = result.print(context);
    if (result.type == giac::_VECT) {
        for (const giac::gen& element : *result._VECTptr)
            r.values.push_back(element.print(context));
    } else {
        r.values.push_back(r.text);
    }
    return r;
}
