// The tests' S3-compatible store: s3rver on loopback, made as strict as Amazon S3 where s3rver is
// not. It checks each signed request's Signature Version 4 against the one key pair it knows, and
// each PUT's body against its Content-MD5 and its signed SHA-256 (a PUT without a Content-MD5 is
// refused too: the publish tool sends one with every upload). Faults on request:
//   --page-size N        ListObjectsV2 answers at most N keys a page
//   --exit-after-puts N  the store stops once N uploads are stored (those under way are cut off)
//   --corrupt-puts       every PUT body has a byte changed on the way in
// Prints "listening PORT" once ready, then one line per request: METHOD URL STATUS. Run it with
// node --openssl-legacy-provider: s3rver makes its continuation tokens with DES.
'use strict';

const crypto = require('crypto');
const { Readable } = require('stream');
const { parseArgs } = require('util');
const S3rver = require('s3rver');
const AWSAccount = require('s3rver/lib/models/account');
const S3Error = require('s3rver/lib/models/error');

const { values: options } = parseArgs({
  options: {
    directory: { type: 'string' },
    bucket: { type: 'string' },
    'access-key': { type: 'string' },
    'secret-key': { type: 'string' },
    region: { type: 'string', default: 'us-east-1' },
    'page-size': { type: 'string' },
    'exit-after-puts': { type: 'string' },
    'corrupt-puts': { type: 'boolean', default: false },
  },
});

AWSAccount.DUMMY_ACCOUNT.createKeyPair(options['access-key'], options['secret-key']);

const sha256 = data => crypto.createHash('sha256').update(data).digest('hex');
const hmac = (key, data) => crypto.createHmac('sha256', key).update(data).digest();
// RFC 3986: everything but the unreserved characters percent-encoded, hex digits in upper case.
const uriEncode = text =>
  encodeURIComponent(text).replace(/[!'()*]/g, c => '%' + c.charCodeAt(0).toString(16).toUpperCase());

function canonicalQuery(query) {
  if (!query) return '';
  return query
    .split('&')
    .map(pair => {
      const [name, value = ''] = pair.split('=');
      return [uriEncode(decodeURIComponent(name)), uriEncode(decodeURIComponent(value))];
    })
    .sort(([a, x], [b, y]) => (a < b ? -1 : a > b ? 1 : x < y ? -1 : x > y ? 1 : 0))
    .map(([name, value]) => `${name}=${value}`)
    .join('&');
}

// What S3 computes for a request signed in its Authorization header.
function checkSignature(ctx) {
  const authorization = ctx.get('Authorization');
  const match = /^AWS4-HMAC-SHA256 Credential=([^/]+)\/(\d{8})\/([^/]+)\/s3\/aws4_request, ?SignedHeaders=([a-z0-9;-]+), ?Signature=([0-9a-f]{64})$/.exec(
    authorization,
  );
  if (!match) throw new S3Error('AuthorizationHeaderMalformed', 'The authorization header is malformed.');
  const [, keyId, date, region, signedHeaders, signature] = match;
  const account = AWSAccount.registry.get(keyId);
  if (!account)
    throw new S3Error('InvalidAccessKeyId', 'The AWS Access Key Id you provided does not exist in our records.', {
      AWSAccessKeyId: keyId,
    });
  if (region !== options.region)
    throw new S3Error(
      'AuthorizationHeaderMalformed',
      `The authorization header is malformed; the region '${region}' is wrong; expecting '${options.region}'`,
    );
  const names = signedHeaders.split(';');
  if (!names.includes('host') || !names.includes('x-amz-date') || !names.includes('x-amz-content-sha256'))
    throw new S3Error('AccessDenied', 'Host, X-Amz-Date and X-Amz-Content-Sha256 must be signed.');
  const amzDate = ctx.get('X-Amz-Date');
  const [path, query] = ctx.req.url.split('?');
  const canonicalRequest = [
    ctx.method,
    path.split('/').map(segment => uriEncode(decodeURIComponent(segment))).join('/'),
    canonicalQuery(query),
    names.map(name => `${name}:${ctx.get(name).trim().replace(/ +/g, ' ')}\n`).join(''),
    signedHeaders,
    ctx.get('X-Amz-Content-Sha256'),
  ].join('\n');
  const scope = `${date}/${region}/s3/aws4_request`;
  const stringToSign = ['AWS4-HMAC-SHA256', amzDate, scope, sha256(canonicalRequest)].join('\n');
  let key = hmac('AWS4' + account.accessKeys.get(keyId), date);
  for (const part of [region, 's3', 'aws4_request']) key = hmac(key, part);
  if (hmac(key, stringToSign).toString('hex') !== signature)
    // S3 answers with what it signed, which a client must not print whole: it holds the token.
    throw new S3Error(
      'SignatureDoesNotMatch',
      'The request signature we calculated does not match the signature you provided. Check your key and signing method.',
      { AWSAccessKeyId: keyId, StringToSign: stringToSign, CanonicalRequest: canonicalRequest },
    );
}

async function checkBody(ctx) {
  const chunks = [];
  for await (const chunk of ctx.req) chunks.push(chunk);
  const body = Buffer.concat(chunks);
  if (options['corrupt-puts'] && body.length > 0) body[body.length >> 1] ^= 0x01;
  const md5 = ctx.get('Content-MD5');
  if (!md5) throw new S3Error('InvalidRequest', 'This test store takes no PUT without a Content-MD5.');
  if (crypto.createHash('md5').update(body).digest('base64') !== md5)
    throw new S3Error('BadDigest', 'The Content-MD5 you specified did not match what we received.');
  const declared = ctx.get('X-Amz-Content-Sha256');
  if (declared !== 'UNSIGNED-PAYLOAD' && declared !== sha256(body))
    // A code s3rver does not know, so its status is given here.
    throw Object.assign(
      new S3Error('XAmzContentSHA256Mismatch', "The provided 'x-amz-content-sha256' header does not match what was computed."),
      { status: 400, expose: true },
    );
  // s3rver reads the body from the request by piping it: give it the bytes already read.
  ctx.req.pipe = (destination, pipeOptions) => Readable.from([body]).pipe(destination, pipeOptions);
}

// --exit-after-puts: once that many uploads are stored, requests are cut off and the process ends
// as soon as no upload is being written, for S3 stores an object whole or not at all (s3rver
// writes its files in place).
let putsStored = 0;
let putsWriting = 0;
let stopping = false;
const exitWhenIdle = () => stopping && putsWriting === 0 && process.exit(0);

async function strictness(ctx, next) {
  const cutOff = () => stopping && (ctx.req.socket.destroy(), true);
  if (cutOff()) return;
  ctx.res.on('finish', () => {
    if (ctx.method === 'PUT' && ctx.res.statusCode === 200 && ++putsStored === Number(options['exit-after-puts']))
      stopping = true;
    exitWhenIdle();
  });
  let status = 500;
  try {
    if (ctx.get('Authorization')) {
      checkSignature(ctx);
      if (ctx.method === 'PUT') await checkBody(ctx);
    }
    if (cutOff()) return;
    if (options['page-size'] && ctx.method === 'GET' && 'list-type' in ctx.query)
      ctx.query = { ...ctx.query, 'max-keys': options['page-size'] };
    putsWriting += ctx.method === 'PUT' ? 1 : 0;
    try {
      await next();
    } finally {
      putsWriting -= ctx.method === 'PUT' ? 1 : 0;
    }
    status = ctx.status;
  } catch (error) {
    status = error.status || 500;
    throw error;
  } finally {
    // Before the answer leaves (a pipe is written at once): whoever has the answer can count the line.
    if (!ctx.req.socket.destroyed) console.log(`${ctx.method} ${ctx.req.url} ${status}`);
  }
}

const server = new S3rver({
  address: '127.0.0.1',
  port: 0,
  directory: options.directory,
  silent: true,
  vhostBuckets: false,
  configureBuckets: [{ name: options.bucket }],
});
server.middleware.unshift(strictness);
server.run().then(({ port }) => console.log(`listening ${port}`));
